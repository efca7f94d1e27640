// The open and save dialogs' settings and result.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace plat {

struct FileDialog {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  std::string title;
  // "text|pattern|text|pattern"; patterns may list several, separated by ';'.
  std::string filter;
  std::string initialDir;
  std::string fileName;  // in: proposed name; out: the chosen path
  std::string defaultExt;
  bool createPrompt = false;     // ask before accepting a name that does not exist
  bool overwritePrompt = false;  // ask before accepting one that exists
  bool fileMustExist = false;
  bool pathMustExist = false;

  // Whether a name of no existing file may be chosen.
  bool AllowsNewName() const { return kind == Kind::Save || createPrompt || !fileMustExist; }
};

// The filter's (text, patterns) pairs; a trailing text without a pattern is dropped.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFilter(
    const std::string& filter);

// The extensions (".kdi") that the filter's patterns of the form "*.kdi" give a name, in order.
std::vector<std::string> FilterExtensions(const std::string& filter);

// Whether a name chosen in a dialog is a pattern ("*", "*.kdi", "h?s"): its last part holds a
// wildcard. A dialog that allows a new name takes it for the files to show, never for a name;
// one of existing files does the same unless a file has that very name.
bool IsPattern(const std::string& chosen);

// The file that a name chosen in a dialog names. The dialogs show files without their
// extension, so a name that names nothing as it stands ("hus", or "a.b" for "a.b.kdi") names
// the file it makes with the first extension of the filter's patterns ("*.kdi") under which
// one exists; any other name names itself.
std::string NamedFile(const std::string& filter, const std::string& chosen);

}  // namespace plat
