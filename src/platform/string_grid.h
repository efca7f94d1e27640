// The string grid: a table of texts with fixed heading rows, a current cell whose every move
// asks OnSelectCell, a cell editor that pushes each keystroke into the cell (OnSetEditText),
// and owner drawing through OnDrawCell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/grid_rows.h"

namespace plat {

struct GridRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct CellDrawState {
  bool fixed = false;
  bool selected = false;
  bool focused = false;  // the current cell while the grid holds the focus
};

// What a draw handler may change about a cell after the grid drew it.
struct CellPaint {
  bool fill = false;  // paint `background` over the whole cell
  Color background = colors::kWindow;
  bool setFontColor = false;
  Color fontColor = colors::kWindowText;
  bool bold = false;
  // Above -1: the text right-aligned, ending this many pixels before the cell's right edge.
  int rightInset = -1;
};

struct GridOptions {
  bool editing = false;
  bool tabs = false;
  bool rangeSelect = false;
  bool colSizing = true;
  bool thumbTracking = true;
  bool classicDrawing = false;
};

class StringGrid : public Control {
 public:
  StringGrid(Container* parent, std::string name, int colCount, int rowCount, int fixedRows);
  bool CanFocus() const override { return true; }
  // Focused only while the grid itself holds the focus and its editor is closed.
  bool GridFocused() const;

  int ColCount() const { return colCount_; }
  void SetColCount(int n);
  int RowCount() const { return rowCount_; }
  void SetRowCount(int n);
  int FixedRows() const { return fixedRows_; }

  // Outside the grid: reading gives "", writing does nothing.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& text);
  // Puts `rows` in place of every row from `first` (>= the fixed rows) on, each cut or padded
  // to the column count: the row count becomes first + rows' count, at least one data row.
  // A view of tens of thousands of rows is filled with one notice, not one per cell.
  void SetRowsFrom(int first, GridRows rows);

  int Col() const { return col_; }
  int Row() const { return row_; }
  // Moves the current cell; OnSelectCell runs first and may refuse. An error it raises is shown
  // and the move still happens. Returns whether it moved.
  bool SetCurrent(int col, int row);
  bool SetCol(int col) { return SetCurrent(col, row_); }
  bool SetRow(int row) { return SetCurrent(col_, row); }
  GridRect Selection() const { return selection_; }

  int TopRow() const { return topRow_; }
  void SetTopRow(int row);
  int VisibleRowCount() const;

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int defaultColWidth = 64;
  int defaultRowHeight = 17;
  int gridLineWidth = 1;
  int clientWidth = 0;  // reported by the renderer
  int clientHeight = 0;
  bool verticalScrollBarShown = false;  // reported by the renderer
  bool verticalScrollBarOnly = false;
  Color gridColor = colors::kWindow;
  GridOptions options;

  // Column and row under a point of the grid's client area; -1 outside.
  void MouseToCell(int x, int y, int& col, int& row) const;
  // Width of a text in the grid's font.
  int TextWidth(const std::string& text) const;

  // The most characters the user may type in the cell editor; 0: no limit.
  int editorMaxLength = 0;
  // A column whose cells go into a field of fixed capacity binds them to it instead; 0: the
  // grid's limit again.
  void SetColMaxLength(int col, int maxLength);
  // What binds the user's typing in a cell of `col`; 0: no limit.
  int EditorMaxLength(int col) const;
  bool EditorMode() const { return editorOpen_; }
  void SetEditorMode(bool open);

  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
  std::function<void(int col, int row, const std::string& text)> OnSetEditText;
  std::function<void(int col, int row, const CellDrawState&, CellPaint&)> OnDrawCell;

  // Draws every cell again, for marks whose cause lies outside the cell itself.
  void Repaint() { Notify(Change::Repaint); }

  // Never raises: painting shows no message.
  CellPaint Paint(int col, int row) const;

  // User actions.
  bool UserSelectCell(int col, int row);
  // Tab (Shift+Tab backward) in a grid that moves between cells with it: on to the next shown
  // cell, row by row, that OnSelectCell accepts, then a click. False, with nothing moved, when
  // no such cell follows (or the grid takes no Tab): the focus is then the window's to move.
  bool UserTab(bool backward);
  void UserOpenEditor();
  void UserCloseEditor();
  // One change in the cell editor of the current cell, bound by its column's limit.
  void UserEditText(const std::string& text);
  void UserSetColWidth(int col, int width);

 private:
  bool MoveTo(int col, int row);
  int colCount_;
  int rowCount_;
  int fixedRows_;
  GridRows cells_;
  std::vector<int> colWidths_;
  std::vector<int> colMaxLengths_;
  int col_ = 0;
  int row_;
  int topRow_;
  GridRect selection_;
  bool editorOpen_ = false;
};

}  // namespace plat
