// Where a path leads through symbolic links. A link that points at a file not there yet still
// leads somewhere: a file written or created through it belongs where it points, and the link
// stays a link.
#pragma once

#include <string>

namespace plat {

// `path` followed through every link it names, the last one included even when what it points
// at does not exist; `path` itself when it is no link or the links go round in a circle.
std::string LinkTarget(const std::string& path);

}  // namespace plat
