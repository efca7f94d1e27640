// Record 0 of a project file the user chose by its whole name. The file named is the one read,
// whatever its extension: a copy kept as "kopia.bak" beside its project "kopia.kdi" is another
// state of the same general data. The open project's own files go through ProjektFil, which
// names them by their extension.
#pragma once

#include <string>

#include "project/indata_post.h"

namespace project {

// A file that cannot be opened, or is shorter than one record, raises plat::IoError; the file
// is closed on every path.
IndataPost LasAllmantUrValdFil(const std::string& filNamn);

}  // namespace project
