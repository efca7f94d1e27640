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
};

// The filter's (text, patterns) pairs; a trailing text without a pattern is dropped.
std::vector<std::pair<std::string, std::vector<std::string>>> ParseFilter(
    const std::string& filter);

// The file that a name chosen in a dialog names. The dialogs show files without their
// extension, so a name that names nothing as it stands ("hus", or "a.b" for "a.b.kdi") names
// the file it makes with the first extension of the filter's patterns ("*.kdi") under which
// one exists; any other name names itself.
std::string NamedFile(const std::string& filter, const std::string& chosen);

}  // namespace plat
