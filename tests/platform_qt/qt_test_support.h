// Shared by the Qt tests: the one Ui, a small form built from the models, and helpers that
// act as the user does (clicks and keys through the window system).
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QRect>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/form.h"
#include "platform/menu.h"
#include "platform/page_control.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/ui.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"

plat::qt::Ui& TheUi();

// Rectangles in failure messages as x,y widthxheight.
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

// A menu, fields in a group box, a page control whose first page holds a large grid beside
// a small drop target grid, and a row of a picture, a speed button, a spin button and OK/Cancel.
class TestForm : public plat::Form {
 public:
  explicit TestForm(plat::Application& app);

  plat::MainMenu menu{this, "Menu"};
  plat::MenuItem fileMenu{&menu, "FileMenu", "&Arkiv"};
  plat::MenuItem openItem{&fileMenu, "OpenItem", "&Öppna..."};
  plat::MenuItem separator{&fileMenu, "Separator", "-"};
  plat::MenuItem quitItem{&fileMenu, "QuitItem", "&Avsluta"};
  plat::MenuItem helpItem{&menu, "HelpItem", "&Hjälp"};
  plat::GroupBox fields{this, "Fields"};
  plat::Label nameLabel{&fields, "NameLabel", "&Namn"};
  plat::Edit name{&fields, "Name"};
  plat::Label numberLabel{&fields, "NumberLabel", "Antal"};
  plat::Edit number{&fields, "Number"};
  plat::Label kindLabel{&fields, "KindLabel", "Typ"};
  plat::ComboBox kind{&fields, "Kind"};
  plat::Label pathLabel{&fields, "PathLabel", "C:\\Projekt\\A&B"};
  plat::CheckBox active{&fields, "Active", "&Aktiv"};
  plat::PageControl pages{this, "Pages"};
  plat::TabSheet listPage{&pages, "ListPage", "Lista"};
  plat::StringGrid big{&listPage, "Big", 4, 40001, 1};
  plat::StringGrid target{&listPage, "Target", 3, 6, 1};
  plat::TabSheet otherPage{&pages, "OtherPage", "Övrigt"};
  plat::SpinEdit amount{&otherPage, "Amount"};
  plat::RadioGroup method{
      &otherPage, "Method", "Infiltration", {"&Ingen", "&Luftomsättning", "&Fogar"}};
  plat::Memo notes{&otherPage, "Notes"};
  plat::Panel buttons{this, "Buttons"};
  plat::Image logo{&buttons, "Logo", "icon"};
  plat::SpeedButton print{&buttons, "Print", "Skriv &ut"};
  plat::SpinButton stepper{&buttons, "Stepper"};
  plat::Button ok{&buttons, "Ok", "OK"};
  plat::Button cancel{&buttons, "Cancel", "Avbryt"};
};

// The bound widgets of controls, reached as a user's mouse reaches them.
class WidgetClicks {
 protected:
  // The widget bound to a control, as type W.
  template <class W>
  W* Widget(const plat::Control& control) const {
    return dynamic_cast<W*>(plat::qt::WidgetOf(control));
  }
  QTableView* View(const plat::StringGrid& grid) const { return Widget<QTableView>(grid); }
  // The centre of a movable cell of `grid`, in its view's viewport.
  QPoint CellCentre(const plat::StringGrid& grid, int col, int row) const;
  void ClickCell(const plat::StringGrid& grid, int col, int row);
  void ClickOn(const plat::Control& control);
  void ClickTab(const plat::PageControl& pages, int index);
};

// One test's world: the application over the real backend and the shown test form.
class QtFormTest : public testing::Test, protected WidgetClicks {
 protected:
  QtFormTest();
  ~QtFormTest() override;

  // Keys go where the keyboard focus is, as a user's would.
  void Type(const QString& text);
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

  plat::Application app{TheUi().Backend()};
  TestForm form{app};
  std::vector<std::string> log;
};

// Plays the user in the modal windows that open while `run` runs: each step gets the
// active modal widget, in order, once it is active. A step whose window stays open is played
// again; a window still open after some seconds is closed and the test fails.
void WithModalSteps(const std::vector<std::function<void(QWidget*)>>& steps,
                    const std::function<void()>& run);
