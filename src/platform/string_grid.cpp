/*
 * Holds the grid's state beside the cell texts, which GridRows stores: current cell, selection,
 * top row, column widths and limits, and editor state. Each change is reported through Notify with
 * its kind and, where there is one, the cell. Handlers run through Dispatch. Resizing pulls the
 * current cell and top row back into range, closing the editor when its cell falls away. Every
 * path that sets the selection sets it to the current cell alone.
 */
#include "platform/string_grid.h"

#include <algorithm>
#include <utility>

#include "platform/application.h"
#include "platform/form.h"
#include "platform/length_limit.h"

namespace plat {

// The current row starts on the first data row: with 5 rows and 1 fixed, row 1. Without data rows
// it is the last row, and 0 for an empty grid.
StringGrid::StringGrid(Container* parent, std::string name, int colCount, int rowCount,
                       int fixedRows)
    : Control(parent, std::move(name)),
      colCount_(colCount),
      rowCount_(rowCount),
      fixedRows_(fixedRows),
      cells_(colCount, rowCount),
      colWidths_(static_cast<size_t>(colCount), -1),
      colMaxLengths_(static_cast<size_t>(colCount), 0),
      row_(std::min(fixedRows, std::max(rowCount - 1, 0))),
      topRow_(row_),
      selection_{0, row_, 0, row_} {}

bool StringGrid::GridFocused() const { return Focused() && !editorOpen_; }

void StringGrid::SetColCount(int n) {
  // At least one column: SetColCount(0) gives 1.
  n = std::max(n, 1);
  if (n == colCount_) return;
  colCount_ = n;
  cells_.SetColCount(n);
  colWidths_.resize(static_cast<size_t>(n), -1);
  colMaxLengths_.resize(static_cast<size_t>(n), 0);
  // The current cell moves to the new last column without asking OnSelectCell. Its editor is
  // closed, since the edited cell is gone.
  if (col_ >= n) {
    col_ = n - 1;
    editorOpen_ = false;
  }
  selection_ = {col_, row_, col_, row_};
  Notify(Change::ColCount);
}

void StringGrid::SetRowCount(int n) {
  // At least one data row: with 1 fixed row, SetRowCount(0) gives 2.
  n = std::max(n, fixedRows_ + 1);
  if (n == rowCount_) return;
  rowCount_ = n;
  cells_.Resize(n);
  if (row_ >= n) {
    row_ = n - 1;
    editorOpen_ = false;
  }
  selection_ = {col_, row_, col_, row_};
  // A top row past the new end becomes the last row.
  topRow_ = std::clamp(topRow_, fixedRows_, n - 1);
  Notify(Change::RowCount);
}

std::string StringGrid::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return {};
  return std::string(cells_.Cell(col, row));
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
  if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_) return;
  // Equal text returns before any notice or repaint.
  if (cells_.Cell(col, row) == text) return;
  cells_.SetCell(col, row, text);
  Notify(Change::Cell, col, row);
  // An open editor on this cell must show the new text as well.
  if (editorOpen_ && col == col_ && row == row_) Notify(Change::EditorText, col, row);
}

void StringGrid::SetRowsFrom(int first, GridRows rows) {
  // `first` may equal the row count, which appends after the last row.
  first = std::clamp(first, fixedRows_, rowCount_);
  cells_.ReplaceFrom(first, std::move(rows));
  // With 1 fixed row, first 1 and no rows, the count is 1 and is padded to 2: one empty data row.
  const int n = std::max(cells_.RowCount(), fixedRows_ + 1);
  cells_.Resize(n);
  // "Grown" means any change of count, shrinking too. A repaint is sent every time, since contents
  // changed either way.
  const bool grown = n != rowCount_;
  rowCount_ = n;
  if (row_ >= n) {
    row_ = n - 1;
    editorOpen_ = false;
    selection_ = {col_, row_, col_, row_};
  }
  topRow_ = std::clamp(topRow_, fixedRows_, n - 1);
  if (grown) Notify(Change::RowCount);
  Notify(Change::Repaint);
  if (editorOpen_ && row_ >= first) Notify(Change::EditorText, col_, row_);
}

bool StringGrid::SetCurrent(int col, int row) {
  if (col < 0 || col >= colCount_ || row < fixedRows_ || row >= rowCount_) return false;
  if (col == col_ && row == row_) return true;
  // Without OnSelectCell the move is always allowed.
  bool allow = true;
  // A cell whose row cannot be computed must still be reachable to be fixed: an error is shown
  // here and the move goes on. Only the handler's own decision refuses it.
  if (OnSelectCell && !Dispatch([&] { OnSelectCell(col, row, allow); })) allow = true;
  if (!allow) return false;
  return MoveTo(col, row);
}

bool StringGrid::MoveTo(int col, int row) {
  // Each move closes the editor without an EditorText notice. The CurrentCell notice below covers
  // it.
  editorOpen_ = false;
  col_ = col;
  row_ = row;
  selection_ = {col, row, col, row};
  const int visible = VisibleRowCount();
  // Scrolls just enough to show the row. With top row 1 and 10 visible, moving to row 15 sets the
  // top row to 6. With no height reported (visible 0), only upward scrolling happens.
  if (row_ < topRow_) topRow_ = row_;
  else if (visible > 0 && row_ >= topRow_ + visible) topRow_ = row_ - visible + 1;
  Notify(Change::CurrentCell, col, row);
  return true;
}

void StringGrid::SetTopRow(int row) {
  const int visible = std::max(VisibleRowCount(), 1);
  // `last` is the top row that puts the final row at the bottom: 100 rows with 10 visible give 90.
  // It is never less than the first data row.
  const int last = std::max(fixedRows_, rowCount_ - visible);
  row = std::clamp(row, fixedRows_, last);
  if (row == topRow_) return;
  topRow_ = row;
  Notify(Change::TopRow);
}

int StringGrid::VisibleRowCount() const {
  // Only whole rows below the fixed ones count. With height 200, row height 17 and a line width of
  // 1, each row takes 18. With 1 fixed row, (200 - 18) / 18 = 10.
  if (clientHeight <= 0) return 0;
  const int line = defaultRowHeight + gridLineWidth;
  const int free = clientHeight - fixedRows_ * line;
  return std::max(free / line, 0);
}

int StringGrid::ColWidth(int col) const {
  if (col < 0 || col >= colCount_) return 0;
  const int w = colWidths_[static_cast<size_t>(col)];
  // -1 marks a width never set. An explicit 0 is kept, and MouseToCell and Tab pass such a column
  // over.
  return w < 0 ? defaultColWidth : w;
}

void StringGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<size_t>(col)] = std::max(width, 0);
  Notify(Change::ColWidth, col);
}

void StringGrid::MouseToCell(int x, int y, int& col, int& row) const {
  col = -1;
  row = -1;
  if (x < 0 || y < 0) return;
  int left = 0;
  for (int c = 0; c < colCount_; ++c) {
    // Each column spans its width plus a grid line. With widths of 64, x = 70 lies past 65 and
    // before 130, so it is column 1. A 0-width column still adds its line.
    const int right = left + ColWidth(c) + gridLineWidth;
    if (x < right && ColWidth(c) > 0) {
      col = c;
      break;
    }
    left = right;
  }
  const int line = defaultRowHeight + gridLineWidth;
  const int fixedHeight = fixedRows_ * line;
  // Fixed rows map straight from y. Rows below them count from the top row: with 1 fixed row, a
  // line of 18, top row 5 and y 40, the row is 5 + (40 - 18) / 18 = 6.
  int r = y < fixedHeight ? y / line : topRow_ + (y - fixedHeight) / line;
  if (r < rowCount_) row = r;
  // A point outside either axis gives -1 for both.
  if (col < 0 || row < 0) col = row = -1;
}

int StringGrid::TextWidth(const std::string& text) const {
  Application* app = App();
  // Without an application, each byte is estimated at 6 pixels.
  return app ? app->GetBackend().TextWidth(text) : static_cast<int>(text.size()) * 6;
}

void StringGrid::SetColMaxLength(int col, int maxLength) {
  if (col < 0 || col >= colCount_) return;
  colMaxLengths_[static_cast<size_t>(col)] = std::max(maxLength, 0);
}

int StringGrid::EditorMaxLength(int col) const {
  if (col < 0 || col >= colCount_) return editorMaxLength;
  const int own = colMaxLengths_[static_cast<size_t>(col)];
  // A positive column limit wins over editorMaxLength. A limit of 0 falls back to it.
  return own > 0 ? own : editorMaxLength;
}

void StringGrid::SetEditorMode(bool open) {
  // Opening is refused while options.editing is off; closing always proceeds.
  if (open && !options.editing) return;
  if (editorOpen_ == open) return;
  editorOpen_ = open;
  Notify(Change::EditorText, col_, row_);
}

CellPaint StringGrid::Paint(int col, int row) const {
  CellPaint paint;
  // Without a handler the default paint is returned, and the cell is drawn as is.
  if (!OnDrawCell) return paint;
  CellDrawState state;
  state.fixed = row < fixedRows_;
  state.selected = col >= selection_.left && col <= selection_.right && row >= selection_.top &&
                   row <= selection_.bottom;
  state.focused = col == col_ && row == row_ && Focused();
  try {
    OnDrawCell(col, row, state, paint);
  } catch (...) {
    return CellPaint{};
  }
  return paint;
}

bool StringGrid::UserSelectCell(int col, int row) {
  bool moved = false;
  const bool ok = Dispatch([&] { moved = SetCurrent(col, row); });
  // After a refused or failed move, the current cell is sent again, so a renderer already showing
  // the clicked cell goes back.
  if (!ok || !moved) Notify(Change::CurrentCell, col_, row_);  // put the renderer back
  return ok && moved;
}

bool StringGrid::UserTab(bool backward) {
  if (!options.tabs) return false;
  const int step = backward ? -1 : 1;
  int col = col_;
  int row = row_;
  // A refused cell is passed over rather than ending the Tab, so a grid whose handler allows
  // only some cells can still be left at its end.
  for (;;) {
    col += step;
    if (col < 0 || col >= colCount_) {
      // Past a row's end, the search wraps to the next row's first column, or backward to the
      // previous row's last. Leaving the data rows returns false with the current cell unchanged.
      col = backward ? colCount_ - 1 : 0;
      row += step;
      if (row < fixedRows_ || row >= rowCount_) return false;
    }
    // Hidden columns are skipped without asking OnSelectCell. A refused cell lets the loop go on
    // to the next.
    if (ColWidth(col) > 0 && UserSelectCell(col, row)) break;
  }
  UserClick();
  return true;
}

void StringGrid::UserOpenEditor() {
  // Fixed rows never get an editor.
  if (row_ >= fixedRows_) SetEditorMode(true);
}

void StringGrid::UserCloseEditor() { SetEditorMode(false); }

void StringGrid::UserEditText(const std::string& text) {
  if (!options.editing || row_ < fixedRows_) return;
  // Typing marks the editor open directly, without the notice SetEditorMode would send.
  editorOpen_ = true;
  const std::string fitted = FitToMaxLength(Cell(col_, row_), text, EditorMaxLength(col_));
  // Writes through cells_, not SetCell, so the editor is told only when the text was cut, to show
  // the fitted text.
  cells_.SetCell(col_, row_, fitted);
  Notify(Change::Cell, col_, row_);
  if (fitted != text) Notify(Change::EditorText, col_, row_);
  const int col = col_;
  const int row = row_;
  Dispatch([&] {
    if (OnSetEditText) OnSetEditText(col, row, fitted);
  });
}

void StringGrid::UserSetColWidth(int col, int width) {
  // Stores the dragged width with no notice, unlike SetColWidth.
  if (col < 0 || col >= colCount_) return;
  colWidths_[static_cast<size_t>(col)] = std::max(width, 0);
}

}  // namespace plat
