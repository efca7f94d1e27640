/*
 * Exposes only the grid's movable rows and stores just the row and column counts it last
 * announced. Those counts trail the grid until SyncRows or SyncColumns emits the insert or remove
 * notice the views need to stay consistent. Cells are read from the grid only when asked for.
 * CellChanged maps a grid row to a table row before signalling. Forget resets the model to an
 * empty table with no grid.
 */
#include "platform/qt/grid_table_model.h"

#include <algorithm>

#include "platform/qt/qt_convert.h"
#include "platform/string_grid.h"

namespace plat::qt {

namespace {
// Clamped so that a grid with more fixed rows than rows gives 0: for example, 1 row with 2 fixed
// gives 0, not -1.
int MovableRows(const StringGrid& grid) { return std::max(grid.RowCount() - grid.FixedRows(), 0); }
}  // namespace

GridTableModel::GridTableModel(StringGrid& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), rows_(MovableRows(grid)), cols_(grid.ColCount()) {}

void GridTableModel::Forget() {
  // A reset makes attached views drop every index before the counts fall to zero.
  beginResetModel();
  grid_ = nullptr;
  rows_ = 0;
  cols_ = 0;
  endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
  // Once forgotten, or for any role other than display and edit, this returns an empty value.
  if (!grid_ || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return ToQ(grid_->Cell(index.column(), GridRow(index.row())));
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
  // Cells are never editable here; editing goes through the grid's own line editor.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void GridTableModel::SyncRows() {
  if (!grid_) return;
  const int rows = MovableRows(*grid_);
  // If rows_ is 5 and the grid now has 8 movable rows, rows 5 to 7 are announced as inserted. If
  // it has 3, rows 3 and 4 are announced as removed. rows_ changes between the begin and end
  // calls.
  if (rows > rows_) {
    beginInsertRows({}, rows_, rows - 1);
    rows_ = rows;
    endInsertRows();
  } else if (rows < rows_) {
    beginRemoveRows({}, rows, rows_ - 1);
    rows_ = rows;
    endRemoveRows();
  }
}

void GridTableModel::SyncColumns() {
  if (!grid_) return;
  const int cols = grid_->ColCount();
  if (cols > cols_) {
    beginInsertColumns({}, cols_, cols - 1);
    cols_ = cols;
    endInsertColumns();
  } else if (cols < cols_) {
    beginRemoveColumns({}, cols, cols_ - 1);
    cols_ = cols;
    endRemoveColumns();
  }
}

void GridTableModel::CellChanged(int col, int gridRow) {
  const int row = TableRow(gridRow);
  // A fixed row maps to a negative table row and is dropped. With 1 fixed row, grid row 0 becomes
  // -1.
  if (row < 0 || row >= rows_ || col < 0 || col >= cols_) return;
  const QModelIndex cell = index(row, col);
  emit dataChanged(cell, cell, {Qt::DisplayRole});
}

// Without a grid the offset is zero.
int GridTableModel::GridRow(int tableRow) const {
  return grid_ ? tableRow + grid_->FixedRows() : tableRow;
}

int GridTableModel::TableRow(int gridRow) const {
  return grid_ ? gridRow - grid_->FixedRows() : gridRow;
}

}  // namespace plat::qt
