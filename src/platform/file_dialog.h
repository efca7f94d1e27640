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

}  // namespace plat
