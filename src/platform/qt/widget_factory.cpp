/*
 * Turns each control into its Qt widget, picked by the control's dynamic type, and arranges a
 * container's children on a host widget in a box or a grid layout. LayOutChildren picks the layout
 * from the container's kind. BoxLayout and GridLayout skip menu controls, build each other child
 * through BuildWidget, size it from its placement and add it, then decide where spare room goes. A
 * child that gets no widget takes no place in either layout.
 */
#include "platform/qt/widget_factory.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QWidget>
#include <algorithm>

#include "platform/buttons.h"
#include "platform/combo_box.h"
#include "platform/directory_list_box.h"
#include "platform/menu.h"
#include "platform/page_control.h"
#include "platform/qt/bindings.h"
#include "platform/simple_controls.h"
#include "platform/string_grid.h"

namespace plat::qt {

namespace {
QWidget* BuildBound(Control& control, QWidget* parent);
}  // namespace

QWidget* BuildWidget(Control& control, QWidget* parent) {
  QWidget* w = BuildBound(control, parent);
  // Named as the control, so a widget found on screen tells which control it is.
  if (w) w->setObjectName(QString::fromStdString(control.Name()));
  return w;
}

namespace {
// The first cast that succeeds decides, so Container, tried last, is reached only by controls that
// match none of the kinds above it. A control of no listed kind gets null, which the callers skip.
QWidget* BuildBound(Control& control, QWidget* parent) {
  Control* c = &control;
  if (auto* x = dynamic_cast<StringGrid*>(c)) return BindStringGrid(*x, parent);
  if (auto* x = dynamic_cast<Edit*>(c)) return BindEdit(*x, parent);
  if (auto* x = dynamic_cast<SpinEdit*>(c)) return BindSpinEdit(*x, parent);
  if (auto* x = dynamic_cast<Memo*>(c)) return BindMemo(*x, parent);
  if (auto* x = dynamic_cast<ComboBox*>(c)) return BindComboBox(*x, parent);
  if (auto* x = dynamic_cast<CheckBox*>(c)) return BindCheckBox(*x, parent);
  if (auto* x = dynamic_cast<RadioGroup*>(c)) return BindRadioGroup(*x, parent);
  if (auto* x = dynamic_cast<Label*>(c)) return BindLabel(*x, parent);
  if (auto* x = dynamic_cast<Image*>(c)) return BindImage(*x, parent);
  if (auto* x = dynamic_cast<SpeedButton*>(c)) return BindButton(*x, parent);
  if (auto* x = dynamic_cast<SpinButton*>(c)) return BindSpinButton(*x, parent);
  if (auto* x = dynamic_cast<DirectoryListBox*>(c)) return BindDirectoryList(*x, parent);
  if (auto* x = dynamic_cast<PageControl*>(c)) return BindPageControl(*x, parent);
  if (auto* x = dynamic_cast<Container*>(c)) return BindContainer(*x, parent);
  return nullptr;
}
}  // namespace

namespace {
// Only positive values take effect, so 0 leaves the widget's own sizing. The fixed size is set
// last because it also sets the minimum and maximum, overriding a minimum given with it.
void ApplySize(const Placement& p, QWidget* w) {
  if (p.minWidth > 0) w->setMinimumWidth(p.minWidth);
  if (p.minHeight > 0) w->setMinimumHeight(p.minHeight);
  if (p.fixedWidth > 0) w->setFixedWidth(p.fixedWidth);
  if (p.fixedHeight > 0) w->setFixedHeight(p.fixedHeight);
}

bool LaidOut(const Control* c) {
  return !dynamic_cast<const MainMenu*>(c) && !dynamic_cast<const MenuItem*>(c);
}

// Each child's stretch is its share along the direction. When none is positive, a trailing stretch
// of 1 takes all the spare room, so children with stretch 0 and 0 keep their sizes at the start.
QLayout* BoxLayout(Container& container, QWidget* host, QBoxLayout::Direction dir) {
  auto* box = new QBoxLayout(dir, host);
  bool stretched = false;
  for (Control* child : container.Children()) {
    if (!LaidOut(child)) continue;
    QWidget* w = BuildWidget(*child, host);
    if (!w) continue;
    ApplySize(child->placement, w);
    box->addWidget(w, child->placement.stretch);
    stretched = stretched || child->placement.stretch > 0;
  }
  if (!stretched) box->addStretch(1);
  return box;
}

// The last column widens only when every control standing in it alone can; without any, when
// a control reaching into it across columns can.
bool LastColumnWidens(const QGridLayout& grid, int lastCol) {
  bool alone = false;
  bool across = false;
  for (int i = 0; i < grid.count(); ++i) {
    int row = 0, col = 0, rows = 0, cols = 0;
    grid.getItemPosition(i, &row, &col, &rows, &cols);
    const QWidget* w = grid.itemAt(i)->widget();
    // Only items whose right edge, col + cols - 1, is the last column count. A fixed width makes
    // the maximum equal the minimum, so such a widget does not widen.
    if (!w || col + cols - 1 != lastCol) continue;
    const bool widens = w->maximumWidth() > w->minimumWidth();
    if (cols > 1) {
      across = across || widens;
    } else if (!widens) {
      return false;
    } else {
      alone = true;
    }
  }
  return alone || across;
}

QLayout* GridLayout(Container& container, QWidget* host) {
  auto* grid = new QGridLayout(host);
  const int columns = std::max(container.layoutColumns, 1);
  int row = 0;
  int col = 0;
  int lastCol = 0;
  bool stretched = false;
  for (Control* child : container.Children()) {
    if (!LaidOut(child)) continue;
    const Placement& p = child->placement;
    if (p.row >= 0 && p.col >= 0) {
      row = p.row;
      col = p.col;
    } else if (col + std::max(p.colSpan, 1) > columns && col > 0) {
      // A child that would run past the last column starts the next row, unless it is already at
      // column 0. With 2 columns, a colSpan-2 child at column 1 gives 1 + 2 > 2 and wraps, while
      // one wider than the grid at column 0 stays.
      ++row;
      col = 0;
    }
    QWidget* w = BuildWidget(*child, host);
    // The cursor does not move here, so the next child takes this cell.
    if (!w) continue;
    ApplySize(p, w);
    grid->addWidget(w, row, col, std::max(p.rowSpan, 1), std::max(p.colSpan, 1));
    if (p.stretch > 0) {
      grid->setRowStretch(row, p.stretch);
      stretched = true;
    }
    lastCol = std::max(lastCol, col + std::max(p.colSpan, 1) - 1);
    col += std::max(p.colSpan, 1);
    if (col >= columns) {
      // Moving down by the row span keeps the next row clear of a child that reaches lower.
      row += std::max(p.rowSpan, 1);
      col = 0;
    }
  }
  // Spare width goes to the last column, unless nothing there can widen: then to an empty
  // column after it, so a field of a fixed width stays beside its label.
  grid->setColumnStretch(LastColumnWidens(*grid, lastCol) ? lastCol : lastCol + 1, 1);
  // rowCount() is one past the last used row, so this stretch goes to an empty row beneath all of
  // them.
  if (!stretched) grid->setRowStretch(grid->rowCount(), 1);
  return grid;
}
}  // namespace

QLayout* LayOutChildren(Container& container, QWidget* host, int margin) {
  QLayout* layout = nullptr;
  // None is laid out as Vertical. Each case creates its layout with the host as parent, which
  // makes it the host's layout.
  switch (container.layout) {
    case LayoutKind::Horizontal:
      layout = BoxLayout(container, host, QBoxLayout::LeftToRight);
      break;
    case LayoutKind::Grid:
      layout = GridLayout(container, host);
      break;
    case LayoutKind::Vertical:
    case LayoutKind::None:
      layout = BoxLayout(container, host, QBoxLayout::TopToBottom);
      break;
  }
  layout->setContentsMargins(margin, margin, margin, margin);
  if (container.spacing >= 0) layout->setSpacing(container.spacing);
  return layout;
}

}  // namespace plat::qt
