// The room search dialog on screen, driven as a user drives it: a part of a name typed, the
// "Sök strängar" box ticked, and one of the rooms found picked from the list at the second
// showing. With KALORVIK_SCREENSHOTS set to a directory, both showings are written there.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/ui.h"
#include "platform_qt/combo_box_look.h"
#include "platform_qt/main_window_program.h"
#include "support/temp_dir.h"
#include "ui/rums_fil.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

namespace {

// Counts the showings of modal windows, also a window shown again without a pass of the event
// loop in between.
class ShowingCount : public QObject {
 public:
  ShowingCount() { qApp->installEventFilter(this); }
  ~ShowingCount() override { qApp->removeEventFilter(this); }
  int count = 0;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      const auto* w = static_cast<QWidget*>(watched);
      if (w->isWindow() && w->isModal()) ++count;
    }
    return false;
  }
};

// Runs `run` and plays one step at each showing of a modal window.
void EachShowing(const std::vector<std::function<void(QWidget*)>>& steps,
                 const std::function<void()>& run) {
  std::size_t next = 0;
  ShowingCount showings;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || next >= steps.size() ||
        static_cast<int>(next) >= showings.count)
      return;
    EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
    steps[next++](modal);
  });
  timer.start();
  run();
  timer.stop();
  EXPECT_EQ(next, steps.size()) << "showings left unplayed";
}

void Shot(plat::Form& form, const char* name) {
  if (const char* dir = std::getenv("KALORVIK_SCREENSHOTS"))
    plat::qt::GrabFormToPng(form, std::string(dir) + "/" + name);
}

TEST(RumSokDialog, APartOfANameTypedTickedAndPickedFromTheRoomsFound) {
  TempDir dir;
  std::vector<projekt_fil::Bytes> poster{rums_fil::Allmant()};
  projekt_fil::Put(poster[0], projekt_fil::kInfiltrationTyp, "0");
  for (const char* namn : {"Kontor", "LAB 1", "Kemilab",
                           "F\xF6rr\xE5"
                           "d"})
    poster.push_back(rums_fil::EnkeltRum(namn));
  projekt_fil::Write(dir.File("Labb.kdi"), poster);

  MessageWatch messages;
  TestBackend backend(dir.File("kalorvik"));
  Program program(backend);
  program.Start({dir.File("Labb.kdi")});
  TForm1& f = program.Form1();
  QWidget* window = plat::qt::WidgetOf(f);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* tabs = plat::qt::WidgetOf(f.PageControl1)->findChild<QTabBar*>();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
  ASSERT_EQ(f.Nummer.Text(), "4");

  // The dialog's widgets exist once it has been shown.
  TStrakDlg& d = *program.Windows().StrakDlg;
  const auto combo = [](const plat::ComboBox& c) {
    return dynamic_cast<QComboBox*>(plat::qt::WidgetOf(c));
  };
  EachShowing({[&](QWidget*) {
                 QComboBox* namn = combo(d.RumsNamn);
                 auto* strangar =
                     dynamic_cast<QCheckBox*>(plat::qt::WidgetOf(d.SoekStrangarCheckBox));
                 QWidget* ok = plat::qt::WidgetOf(d.OKBtn);
                 ASSERT_TRUE(namn && strangar && ok);
                 // Emptying the text unticks the box, so the user ticks it again.
                 QTest::mouseClick(namn->lineEdit(), Qt::LeftButton);
                 QTest::keyClicks(namn->lineEdit(), "x");
                 QTest::keyClick(namn->lineEdit(), Qt::Key_Backspace);
                 EXPECT_FALSE(strangar->isChecked());
                 QTest::keyClicks(namn->lineEdit(), "lab");
                 EXPECT_TRUE(strangar->isEnabled());
                 QTest::mouseClick(strangar, Qt::LeftButton, {}, QPoint(8, strangar->height() / 2));
                 EXPECT_TRUE(d.SoekStrangarCheckBox.Checked());
                 // At the first showing every box is a plain edit line.
                 for (const plat::ComboBox* c : {&d.StrackNr, &d.RumsNamn, &d.RumsNamnFunnet}) {
                   EXPECT_TRUE(TextFillsTheFrame(*combo(*c))) << c->Name();
                   EXPECT_EQ(DarkPixelsAtTheRightEnd(*combo(*c)), 0) << c->Name();
                 }
                 Shot(d, "strakdlg1.png");
                 QTest::mouseClick(ok, Qt::LeftButton);
               },
               [&](QWidget*) {
                 QComboBox* funna = combo(d.RumsNamnFunnet);
                 QWidget* ok = plat::qt::WidgetOf(d.OKBtn);
                 ASSERT_TRUE(funna && ok);
                 EXPECT_EQ(funna->count(), 2);
                 // The numbers and the rooms found drop down from boxes with their arrow; the name
                 // searched stays a line.
                 for (const plat::ComboBox* c : {&d.StrackNr, &d.RumsNamnFunnet})
                   EXPECT_GT(DarkPixelsAtTheRightEnd(*combo(*c)), 0) << c->Name();
                 EXPECT_TRUE(TextFillsTheFrame(*combo(d.RumsNamn)));
                 Shot(d, "strakdlg2.png");
                 // The list dropped down with its button, the second name clicked.
                 QTest::mouseClick(funna, Qt::LeftButton, {},
                                   QPoint(funna->width() - 6, funna->height() / 2));
                 QAbstractItemView* lista = funna->view();
                 EXPECT_TRUE(QTest::qWaitForWindowExposed(lista->window()));
                 // A list just dropped takes no click at once, so the opening click cannot pick.
                 QTest::qWait(QApplication::doubleClickInterval() + 50);
                 QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                   lista->visualRect(lista->model()->index(1, 0)).center());
                 EXPECT_FALSE(lista->window()->isVisible());
                 EXPECT_EQ(d.StrackNr.Text(), "3");
                 QTest::mouseClick(ok, Qt::LeftButton);
               }},
              [&] { QTest::mouseClick(plat::qt::WidgetOf(f.SoekSpeedButton), Qt::LeftButton); });

  EXPECT_EQ(f.Nummer.Text(), "3");
  EXPECT_EQ(f.Rumsnamn.Text(), "Kemilab");
  EXPECT_EQ(d.Caption(), "Sök rum");
  EXPECT_TRUE(messages.texts.empty()) << messages.texts.front();
}

}  // namespace
