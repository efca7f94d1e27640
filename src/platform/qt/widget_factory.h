// Builds the bound widget of any control by its kind, and lays a container's children out
// by the container's layout hints:
// - Vertical / None: children top to bottom; Horizontal: left to right. A child's
//   placement.stretch is its share of the spare room along that direction; when no child
//   stretches, the children pack at the start.
// - Grid: layoutColumns columns, filled row by row unless placement.row/col name the cell;
//   rowSpan/colSpan as given. The last column takes the spare width; a child's stretch gives
//   its row a share of the spare height, and without any the rows pack at the top.
// - minWidth/minHeight and fixedWidth/fixedHeight size the child's widget; spacing (when
//   not -1) is the gap between children.
// Main menus are not laid out: the form shows them as its menu bar.
#pragma once

class QLayout;
class QWidget;

namespace plat {
class Container;
class Control;
}  // namespace plat

namespace plat::qt {

QWidget* BuildWidget(Control& control, QWidget* parent);
// Lays the children of `container` out in `host`; margins in pixels on every side.
QLayout* LayOutChildren(Container& container, QWidget* host, int margin);

}  // namespace plat::qt
