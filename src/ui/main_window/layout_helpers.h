// Short forms of the layout hints the main window's pages set on their containers and controls.
#pragma once

#include <initializer_list>
#include <string>

#include "platform/control.h"
#include "platform/string_grid.h"

namespace layout {

inline void Group(plat::GroupBox& box, const std::string& caption, plat::LayoutKind kind,
                  int columns = 2) {
  box.SetCaption(caption);
  box.layout = kind;
  box.layoutColumns = columns;
}

inline void Row(plat::Container& c) { c.layout = plat::LayoutKind::Horizontal; }
inline void Column(plat::Container& c) { c.layout = plat::LayoutKind::Vertical; }

inline void Width(plat::Control& c, int w) { c.placement.fixedWidth = w; }

// The cell of a grid layout a control takes.
inline void At(plat::Control& c, int row, int col, int rowSpan = 1, int colSpan = 1) {
  c.placement.row = row;
  c.placement.col = col;
  c.placement.rowSpan = rowSpan;
  c.placement.colSpan = colSpan;
}

// Design widths, so headings read well until the columns are fitted to the window.
inline void SetColWidths(plat::StringGrid& grid, std::initializer_list<int> widths) {
  int col = 0;
  for (int w : widths) grid.SetColWidth(col++, w);
}

}  // namespace layout
