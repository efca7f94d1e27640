// Qt's file and print dialogs as the program opens them, under the Swedish locale the Qt tests
// run in: every text a user can see in them, their menus and the questions they ask, is
// Swedish, and the file list's columns show their contents whole. With KALORVIK_SCREENSHOTS
// set to a directory, each dialog is written there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform_qt/main_window_program.h"
#include "platform_qt/qt_test_support.h"
#include "ui/main_window/main_window.h"

namespace {

// Screenshots are taken only when KALORVIK_SCREENSHOTS names a directory; otherwise the call does
// nothing.
void Shot(QWidget* w, const char* name) {
  if (const char* dir = std::getenv("KALORVIK_SCREENSHOTS"))
    w->grab().save(QString::fromStdString(std::string(dir) + "/" + name), "PNG");
}

// What a user reads in a window: its title, labels, buttons, group and tab titles, tool
// tips, combo entries and column headings; every tab page is looked at in turn.
class Texts {
 public:
  // Each tab page is made current in turn, so that ReadVisible's visibility test sees that page's
  // widgets; the tab that was shown is restored afterwards. The window itself is then read again,
  // so some texts are added twice. Has and ExpectSwedish do not mind duplicates.
  void Read(QWidget* window) {
    Add(window->windowTitle());
    for (auto* tabs : window->findChildren<QTabWidget*>()) {
      const int shown = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Add(tabs->tabText(i));
        ReadVisible(tabs->widget(i));
      }
      tabs->setCurrentIndex(shown);
    }
    ReadVisible(window);
  }
  void ReadMenu(const QMenu& menu) {
    for (const QAction* a : menu.actions()) Add(a->text());
  }
  // Mnemonic ampersands are removed, so a button labelled "&Alternativ >>" matches "Alternativ
  // >>"; empty texts are never stored.
  void Add(const QString& text) {
    if (!text.isEmpty()) all.push_back(QString(text).remove(QLatin1Char('&')));
  }
  bool Has(const QString& text) const { return all.contains(text); }

  QStringList all;

 private:
  // A widget counts only if it would show within its window, so collapsed option panes and hidden
  // controls add nothing.
  void ReadVisible(QWidget* top) {
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(top->window())) continue;
      Add(w->toolTip());
      if (auto* label = qobject_cast<QLabel*>(w)) Add(label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(button->text());
      if (auto* group = qobject_cast<QGroupBox*>(w)) Add(group->title());
      if (auto* edit = qobject_cast<QLineEdit*>(w)) Add(edit->placeholderText());
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) Add(combo->itemText(i));
      // Hidden header sections are skipped, since a user cannot read a column that is not shown.
      if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model())
        for (int i = 0; i < header->count(); ++i)
          if (!header->isSectionHidden(i))
            Add(header->model()->headerData(i, header->orientation()).toString());
    }
  }
};

// English that Qt's dialogs showed before they were translated, as whole words.
const char* const kEngelska[] = {
    "Look in",  "Computer", "Name",     "Size",      "Type",     "Date Modified",
    "File name", "Files of type", "Open", "Save",    "Cancel",   "Back",
    "Forward",  "Parent Directory", "New Folder", "List View", "Detail View", "Rename",
    "Delete",   "Show hidden files", "Remove", "Folder", "Drive",   "Printer",
    "Location", "Output file", "Properties", "Options", "Print",  "Preview",
    "Local file", "Write PDF", "Copies",   "Collate",  "Reverse",  "Color",
    "Grayscale", "Pages",   "Page",     "Current Page", "Selection", "Double Sided",
    "Paper",    "Width",    "Height",   "Orientation", "Portrait", "Landscape",
    "Margins",  "Layout",   "Custom",   "Envelope", "Postcard", "Advanced",
    "Job",      "already exists", "overwrite", "Yes", "No",
};

// Each English entry is searched for between word boundaries, so "Name" does not match "Namn" and
// "Open" does not match "Öppna". Phrases such as "Date Modified" must appear whole to match.
void ExpectSwedish(const Texts& texts) {
  for (const QString& text : texts.all)
    for (const char* word : kEngelska)
      EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word))))
          << '"' << text.toStdString() << "\" holds \"" << word << '"';
}

// Opens the context menu of `view` over its first row and notes what it offers.
void ReadContextMenu(QAbstractItemView* view, Texts& texts) {
  // The ASSERT only returns from this helper; the calling step goes on.
  ASSERT_NE(view, nullptr);
  const QModelIndex first = view->model()->index(0, 0, view->rootIndex());
  view->setCurrentIndex(first);
  const QPoint at = view->visualRect(first).center();
  bool read = false;
  // The timer is queued before the event is sent, so it fires inside the event loop that runs
  // while the menu is open. If no popup is active at that moment, read stays false and the
  // expectation below fails.
  QTimer::singleShot(0, [&] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      texts.ReadMenu(*menu);
      read = true;
      menu->close();
    }
  });
  // The event carries the centre of the first row in both viewport and global coordinates, as a
  // right click there would.
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &event);
  EXPECT_TRUE(read) << view->objectName().toStdString();
}

class SvenskaDialoger : public testing::Test, protected WidgetClicks {
 protected:
  // The file holds 31232 bytes, and 31232 / 1024 = 30.5, which the Swedish locale shows as "30,50
  // KiB" in the size column.
  QtProgram p{[](const TempDir& dir) {
    std::ofstream(dir.File("Villa.kdi"), std::ios::binary) << std::string(31232, '\0');
  }};
  TForm1& f = p.program.Form1();
};

TEST_F(SvenskaDialoger, TheOpenDialogSpeaksSwedishAndShowsSizesWhole) {
  Texts texts;
  // The step runs on the open dialog that the click on OpenButton brings up.
  WithModalSteps({[&](QWidget* w) {
                   auto* view = w->findChild<QTreeView*>(QStringLiteral("treeView"));
                   ASSERT_NE(view, nullptr);
                   const auto* model = view->model();
                   QModelIndex size;
                   // The listing and the column widths settle only after the dialog opens, so the
                   // step polls until the row for Villa.kdi exists and column 1 is at least as
                   // wide as its size text needs.
                   ASSERT_TRUE(QTest::qWaitFor([&] {
                     for (int r = 0; r < model->rowCount(view->rootIndex()); ++r)
                       if (model->index(r, 0, view->rootIndex()).data().toString() == QLatin1String("Villa.kdi"))
                         size = model->index(r, 1, view->rootIndex());
                     return size.isValid() && view->columnWidth(1) >= view->sizeHintForIndex(size).width();
                   }));
                   EXPECT_EQ(size.data().toString(), QStringLiteral("30,50 KiB"));
                   EXPECT_GE(view->columnWidth(1), view->sizeHintForIndex(size).width());
                   // Every column after the name and every row are checked, so that no date or
                   // type is cut short.
                   for (int c = 1; c < view->header()->count(); ++c)
                     for (int r = 0; r < model->rowCount(view->rootIndex()); ++r) {
                       const QModelIndex cell = model->index(r, c, view->rootIndex());
                       EXPECT_GE(view->columnWidth(c), view->sizeHintForIndex(cell).width())
                           << cell.data().toString().toStdString();
                     }
                   Shot(w, "oppna.png");
                   texts.Read(w);
                   // The header's own actions, such as "Visa Storlek", are only in its menu and
                   // are not child widgets.
                   for (const QAction* a : view->header()->actions()) texts.Add(a->text());
                   ReadContextMenu(view, texts);
                   auto* platser = w->findChild<QListView*>(QStringLiteral("sidebar"));
                   ASSERT_NE(platser, nullptr);
                   for (int r = 0; r < platser->model()->rowCount(); ++r)
                     texts.Add(platser->model()->index(r, 0).data().toString());
                   // The sidebar's context menu is where "Ta bort" for a place is found.
                   ReadContextMenu(platser, texts);
                   // The dialog is rejected, so no file is opened.
                   qobject_cast<QDialog*>(w)->reject();
                 }},
                 [&] { ClickOn(f.OpenButton); });
  ExpectSwedish(texts);
  for (const char* svenska : {"Öppna", "Leta i:", "Filnamn:", "Filer av typen:", "Avbryt",
                              "Namn", "Storlek", "Typ", "Ändringsdatum", "Datorn", "Upp en nivå",
                              "Byt namn", "Ta bort", "Ny mapp", "Visa dolda filer", "Visa Storlek"})
    EXPECT_TRUE(texts.Has(QString::fromUtf8(svenska))) << svenska;
}

TEST_F(SvenskaDialoger, ThePrinterSetUpSpeaksSwedishInEveryPartAndQuestion) {
  Texts texts;
  // An existing file is chosen as the PDF target, so that pressing OK asks whether to overwrite
  // it.
  const QString pdf = QString::fromStdString(p.dir.File("Villa.kdi"));
  WithModalSteps(
      {[&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* skrivare = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        skrivare->setCurrentIndex(skrivare->count() - 1);
        // Expanding the options makes their pages visible to Read.
        for (auto* button : dialog->findChildren<QPushButton*>())
          if (button->text() == QStringLiteral("&Alternativ >>")) button->click();
        Shot(w, "skrivarval.png");
        texts.Read(w);
        // The printer's properties and the question before an existing file is overwritten,
        // each a window of its own over the dialog.
        QTimer::singleShot(0, [&] {
          QWidget* egenskaper = QApplication::activeModalWidget();
          ASSERT_NE(egenskaper, dialog);
          Shot(egenskaper, "skrivaregenskaper.png");
          texts.Read(egenskaper);
          qobject_cast<QDialog*>(egenskaper)->reject();
        });
        dialog->findChild<QPushButton*>(QStringLiteral("properties"))->click();
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        // This is queued before OK is pressed; the overwrite question appears from the OK click.
        // Answering No leaves the print dialog open, so it is rejected afterwards.
        QTimer::singleShot(0, [&] {
          auto* fraga = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          ASSERT_NE(fraga, nullptr);
          Shot(fraga, "skriv_over.png");
          texts.Add(fraga->text());
          texts.Read(fraga);
          fraga->button(QMessageBox::No)->click();
        });
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // Rejecting here closes the dialog without a printer choice, whatever state the OK click
        // left it in.
        dialog->reject();
      }},
      [&] { ClickOn(f.SkrivUtSpeedButton); });
  ExpectSwedish(texts);
  for (const char* svenska : {"Skrivarinställning", "Skrivare", "Namn:", "Egenskaper", "Plats:",
                              "Typ:", "Utskriftsfil:", "Alternativ <<", "Skriv ut", "Avbryt",
                              "Skriv till fil (PDF)", "Antal kopior:", "Sidor per ark:",
                              "Skrivarens egenskaper", "Sidstorlek:", "Liggande", "Ja", "Nej"})
    EXPECT_TRUE(texts.Has(QString::fromUtf8(svenska))) << svenska;
  // The question is stored as one text with the full path and its line break, exactly as the
  // message box shows it.
  EXPECT_TRUE(texts.Has(pdf + " finns redan.\nVill du skriva över den?"));
}

}  // namespace
