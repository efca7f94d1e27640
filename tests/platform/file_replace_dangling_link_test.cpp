// A link that points at a file not there yet: the replace writes where it points, and every
// link on the way stays a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_replace.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;
using Staging = FileReplace::Staging;

// Each test of this suite runs once for the unnamed and once for the named staging.
class FileReplaceDanglingLink : public ::testing::TestWithParam<Staging> {};

INSTANTIATE_TEST_SUITE_P(EveryStaging, FileReplaceDanglingLink,
                         ::testing::Values(Staging::kUnnamed, Staging::kNamed));

TEST_P(FileReplaceDanglingLink, WritesWhereTheLinkPointsAndKeepsTheLinks) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> links;  // link, what it points at
    const char* target;
    std::vector<std::string> inFolder;  // what the folder holds after, nothing hidden
  };
  // "<dir>" in a link's destination is replaced by the temporary folder's absolute path, so the
  // absolute case can point inside it.
  const Case cases[] = {
      {"relative into a folder", {{"genvag.kdi", "projekt/hus.kdi"}}, "genvag.kdi", {"hus.kdi"}},
      {"absolute", {{"genvag.kdi", "<dir>/projekt/hus.kdi"}}, "genvag.kdi", {"hus.kdi"}},
      {"a link to a link",
       {{"forsta.kdi", "projekt/andra.kdi"}, {"projekt/andra.kdi", "hus.kdi"}},
       "forsta.kdi",
       {"andra.kdi", "hus.kdi"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::create_directory(dir.Path() / "projekt");
    // Links are made in list order; a link inside "projekt" resolves its relative destination from
    // "projekt", so "hus.kdi" there means "projekt/hus.kdi".
    for (const auto& [link, to] : c.links) {
      std::string points = to;
      // substr(5) drops the five characters of "<dir>" and keeps the rest of the path, starting at
      // its slash.
      if (points.starts_with("<dir>")) points = dir.Path().string() + points.substr(5);
      fs::create_symlink(points, dir.Path() / link);
    }

    FileReplace replace(dir.File(c.target), GetParam());
    replace.Append(std::vector<std::uint8_t>{'n', 'y'});
    replace.Commit();

    // The commit must not turn any link on the way into a plain file.
    for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dir.Path() / link.first));
    std::ifstream in(dir.File("projekt/hus.kdi"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "ny");
    // Destination() must name the file the links lead to, not the link that was given.
    EXPECT_EQ(fs::canonical(replace.Destination()), fs::canonical(dir.File("projekt/hus.kdi")));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path() / "projekt"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // No staging file may be left in "projekt"; in the chained case "andra.kdi" is the second link
    // itself.
    EXPECT_EQ(names, c.inFolder);
  }
}

}  // namespace
}  // namespace plat
