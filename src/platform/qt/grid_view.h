// The string grid's view: a QTableView over GridTableModel whose header paints the fixed
// rows, with its own cell editor. Every move of the current cell (mouse, keys, Tab) asks the
// model first (StringGrid::UserSelectCell), which may refuse; the view shows what the model
// holds. Mouse positions given to the model are the grid's client pixels: the fixed rows on
// top, then the rows from TopRow, columns from the left edge of column 0.
#pragma once

#include <QPoint>
#include <QTableView>

#include "platform/qt/drag_drop.h"

namespace plat {
class StringGrid;
struct ChangeInfo;
}  // namespace plat

namespace plat::qt {

class GridTableModel;
class GridHeading;
class GridEditor;

class GridView : public QTableView {
 public:
  // Shows nothing of the model until ShowAll: its binding shows everything once bound.
  GridView(StringGrid& grid, QWidget* parent);
  ~GridView() override;

  StringGrid* Grid() const { return grid_; }
  void Forget();

  // Shows a model change; ShowAll shows everything.
  void Show(const ChangeInfo& change);
  void ShowAll();
  void ShowLook();

  int HeadingHeight() const;
  int LineWidth() const;
  // A point of `from` (the viewport, the header or a child) in grid client pixels.
  QPoint ToClient(const QWidget* from, QPoint p) const;
  // Whether the grid or its editor holds the keyboard focus.
  bool HasFocus() const;

  // Used by the header and the editor.
  void UserColumnResized(int col, int size);
  void UserNavigate(QKeyEvent* event);
  // Tab or Shift+Tab in the cell editor: to the next cell, or past the grid's ends to the next
  // or previous control.
  void UserTab(bool backward);
  void UserCloseEditor();
  void UserMouseDown(Qt::MouseButton button, QWidget* from, QPoint pos);
  void UserMouseMoved(QMouseEvent* event);
  void UserMouseReleased();
  void PlaceEditor();
  // Lays the view out for its current size while it is hidden (a page not shown), so that
  // the model knows its client size as the original grid would.
  void LayOutHidden();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;

 private:
  struct Writing;
  void ShowRows();
  void ShowColumns();
  void ShowColWidth(int col);
  void SetColWidth(int col);
  void ShowCurrent();
  void ShowTopRow();
  void ShowEditor();
  void ReportSize();
  void UserScrolled(int value);
  // A move asked by the user; a grid click follows an accepted one.
  void SelectByUser(int col, int row);
  void OpenEditorByUser(bool caretAtEnd);
  int VisibleColumn(int from, int step) const;

  StringGrid* grid_;
  GridTableModel* model_;
  GridHeading* heading_;
  GridEditor* editor_;
  int writing_ = 0;
  bool focusedByClick_ = false;
  DragStarter drag_;
};

}  // namespace plat::qt
