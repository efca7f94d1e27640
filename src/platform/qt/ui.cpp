#include "platform/qt/ui.h"

#include <QApplication>
#include <QImage>
#include <QLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyleFactory>
#include <QTranslator>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/qt/event_hub.h"
#include "platform/qt/form_window.h"
#include "platform/qt/guarded_application.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {
// The window system must honour placement and stay-on-top, which Wayland does not.
void PreferX11() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb");
}

// Qt's own event loop rather than GLib's: GLib's wakes the loop with a system call for every
// event posted, and building the main window posts hundreds. Nothing here needs GLib's loop:
// the file and print dialogs are Qt's own. Returns whether the choice was made here, so that
// it can be taken back once the loop exists and programs started later inherit none of it.
bool PreferQtEventLoop() {
  if (qEnvironmentVariableIsSet("QT_NO_GLIB")) return false;
  qputenv("QT_NO_GLIB", "1");
  return true;
}

void InstallTranslation(QApplication& app, const QString& name, const QString& directory) {
  auto* translator = new QTranslator(&app);
  if (translator->load(QLocale::system(), name, QStringLiteral("_"), directory))
    app.installTranslator(translator);
  else delete translator;
}

// The toolkit's own dialogs and buttons speak the user's language (Swedish on a Swedish
// system) where its translations are installed. The distribution's Swedish misses many texts
// of the file and print dialogs; the program's own, built in, is installed last so that it is
// asked first, and the distribution's answers what it leaves out.
void TranslateToolkit(QApplication& app) {
  InstallTranslation(app, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  InstallTranslation(app, QStringLiteral("dialoger"), QStringLiteral(":/translations"));
}
}  // namespace

Ui::Ui(int& argc, char** argv) {
  PreferX11();
  QApplication::setApplicationName(QStringLiteral("Kalorvik"));
  QApplication::setDesktopSettingsAware(false);
  const bool qtLoop = PreferQtEventLoop();
  qapp_ = std::make_unique<GuardedApplication>(argc, argv);
  if (qtLoop) qunsetenv("QT_NO_GLIB");
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  TranslateToolkit(*qapp_);
  QApplication::setWindowIcon(PictureIcon("icon"));
  backend_ = std::make_unique<QtBackend>();
  hub_ = new EventHub(qapp_.get());
  qapp_->installEventFilter(hub_);
}

Ui::~Ui() {
  qapp_->removeEventFilter(hub_);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (dynamic_cast<FormWindow*>(w)) windows << w;
  for (const QPointer<QWidget>& w : windows) delete w.data();
  backend_.reset();
}

void Ui::BindAll(Application& app) {
  for (Form* form : app.Forms()) FormWindow::Of(*form);
}

int Ui::Run(Application& app) {
  if (app.Terminated() || backend_->QuitAsked()) return 0;
  return QApplication::exec();
}

QImage GrabForm(Form& form) {
  FormWindow* window = FormWindow::Of(form);
  if (!window->isVisible()) {
    window->ensurePolished();
    window->layout()->activate();
  }
  return window->grab().toImage();
}

bool GrabFormToPng(Form& form, const std::string& path) {
  return GrabForm(form).save(ToQ(path), "PNG");
}

}  // namespace plat::qt
