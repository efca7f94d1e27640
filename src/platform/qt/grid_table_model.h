// The Qt table model over a StringGrid's movable rows (Qt row i is grid row FixedRows() + i).
//
// Why a QAbstractTableModel over the grid model rather than a QTableWidget: the grid model
// already holds every cell, and the windows fill grids of tens of thousands of rows one
// cell at a time. A QTableWidget would copy each cell into an item object (an allocation and
// a second copy to keep in step), while this model stores nothing: the view asks for the
// few cells it paints, a row-count change is one insert or remove notice, a cell change is
// one single-cell dataChanged that repaints only when the cell is on screen, and no widget
// exists per cell. The fixed heading rows are not part of it: the view's header paints
// them, so they stay at the top while the rows scroll, as the original grid's did.
#pragma once

#include <QAbstractTableModel>

namespace plat {
class StringGrid;
}

namespace plat::qt {

class GridTableModel : public QAbstractTableModel {
 public:
  GridTableModel(StringGrid& grid, QObject* parent);
  // The grid model is gone; the table shows nothing more.
  void Forget();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // Follow the grid's row and column counts with insert and remove notices.
  void SyncRows();
  void SyncColumns();
  // A movable cell changed (grid coordinates).
  void CellChanged(int col, int gridRow);

  int GridRow(int tableRow) const;
  int TableRow(int gridRow) const;

 private:
  StringGrid* grid_;
  int rows_;
  int cols_;
};

}  // namespace plat::qt
