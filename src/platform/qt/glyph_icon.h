// The icon a button's glyph names: one of the style's standard icons. The style decodes every
// size of a standard icon from its image files when asked for it, so the icon asks only when it
// is first drawn; a button on a page not yet shown reads nothing.
#pragma once

#include <QIcon>
#include <string>

namespace plat::qt {

// A null icon for a glyph that names no standard icon.
QIcon GlyphIcon(const std::string& glyph);

}  // namespace plat::qt
