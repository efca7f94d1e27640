#include "platform/qt/file_dialog_runner.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTreeView>
#include <utility>

#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

// Qt sizes the detail view's columns for sample texts of its own, too narrow for a size such
// as "30,5 KiB" or for the names of the user's language, and gives the name column so much
// that the date falls off the view; each directory shown, and each set of files a typed pattern
// shows, fits every column to what it holds.
void FitColumnsToContents(QFileDialog& dialog) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
  if (!view || !model) return;
  const auto fit = [view] {
    for (int column = 0; column < view->header()->count(); ++column)
      view->resizeColumnToContents(column);
  };
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, fit);
  QObject::connect(model, &QFileSystemModel::layoutChanged, view, fit);
}

// A typed name that names nothing as it stands is taken as the file that the filter's extension
// makes of it before the dialog's own checks, which would refuse it, or ask whether to create
// it, while that file exists. A typed pattern names no file, where Qt would take it for a new
// name or refuse it as a file not found: the view shows the files it matches.
class ChooserDialog : public QFileDialog {
 public:
  ChooserDialog(QWidget* parent, const QString& title, std::string filter)
      : QFileDialog(parent, title), filter_(std::move(filter)) {}

  void accept() override {
    auto* line = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QStringList files = selectedFiles();
    const std::string chosen = files.size() == 1 ? FromQ(files.first()) : std::string();
    const std::string named = NamedFile(filter_, chosen);
    // Where only an existing file may be chosen, a file that really has such a name is still
    // chosen by it.
    if (line && IsPattern(FromQ(line->text())) &&
        (fileMode() == AnyFile || !QFileInfo(ToQ(named)).isFile())) {
      ShowMatching(*line);
      return;
    }
    if (line && named != chosen) line->setText(ToQ(named));
    QFileDialog::accept();
  }

 private:
  // As the filter box does, the view shows the files of the pattern's folder that match it,
  // also those that it matches without their extension, as a typed name names them.
  void ShowMatching(QLineEdit& line) {
    const QFileInfo typed(directory().absoluteFilePath(line.text()));
    auto* model = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
    if (!model || !typed.dir().exists()) return;
    setDirectory(typed.absolutePath());
    const QString pattern = typed.fileName();
    line.setText(pattern);
    QStringList patterns{pattern};
    for (const std::string& extension : FilterExtensions(filter_))
      patterns << pattern + ToQ(extension);
    model->setNameFilters(patterns);
  }

  std::string filter_;
};

}  // namespace

QStringList NameFilters(const std::string& filter) {
  QStringList out;
  for (const auto& [text, patterns] : ParseFilter(filter)) {
    QStringList list;
    for (const auto& p : patterns) list << ToQ(p);
    // Qt reads the patterns from the last parentheses; a text that names its own is trimmed,
    // also when its parenthesis is left open ("Transmissionsfiler(*.kdi"), which would
    // otherwise stay in the text before the patterns.
    QString label = ToQ(text).trimmed();
    label.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)?$")));
    out << QStringLiteral("%1 (%2)").arg(label, list.join(QLatin1Char(' ')));
  }
  return out;
}

bool RunFileDialog(FileDialog& settings, QWidget* parent, const AskUser& ask) {
  ChooserDialog dialog(parent, ToQ(settings.title), settings.filter);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  FitColumnsToContents(dialog);
  const bool save = settings.kind == FileDialog::Kind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(settings.AllowsNewName() ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QStringList filters = NameFilters(settings.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!settings.defaultExt.empty()) {
    QString ext = ToQ(settings.defaultExt);
    if (ext.startsWith(QLatin1Char('.'))) ext.remove(0, 1);
    dialog.setDefaultSuffix(ext);
  }
  if (!settings.initialDir.empty()) dialog.setDirectory(ToQ(settings.initialDir));
  if (!settings.fileName.empty()) dialog.selectFile(ToQ(settings.fileName));

  for (;;) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QString chosen = QDir::toNativeSeparators(dialog.selectedFiles().first());
    const QFileInfo info(chosen);
    const std::string name = FromQ(chosen);
    if (!info.exists() && settings.createPrompt &&
        ask(name + " finns inte.\rVill du skapa filen?") != Answer::Yes)
      continue;
    // As with the system dialogs, only saving asks before an existing file: opening one is the
    // open dialog's purpose even when the overwrite option is set.
    if (info.exists() && save && settings.overwritePrompt &&
        ask(name + " finns redan.\rVill du ersätta den?") != Answer::Yes)
      continue;
    settings.fileName = name;
    return true;
  }
}

}  // namespace plat::qt
