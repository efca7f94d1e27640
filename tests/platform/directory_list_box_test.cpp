#include "platform/directory_list_box.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model_fixture.h"
#include "platform/simple_controls.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A directory "Projekt" holding the directories "b", "Arkiv", "ö", a hidden ".git", a file
// and a link to a directory elsewhere.
class DirectoryListTest : public ModelTest {
 protected:
  DirectoryListTest() {
    for (const char* d : {"Projekt/b", "Projekt/Arkiv", "Projekt/\xC3\xB6", "Projekt/.git",
                          "Projekt/b/inre", "annan"})
      fs::create_directories(dir.Path() / d);
    std::ofstream(dir.File("Projekt/hus.kdi")) << "x";
    fs::create_directory_symlink(dir.Path() / "annan", dir.Path() / "Projekt/genvag");
    list.dirLabel = &label;
    list.OnChange = Log("change");
  }

  // Names of the entries below the chosen directory.
  std::vector<std::string> Inside() const {
    std::vector<std::string> names;
    for (const auto& e : list.Entries())
      if (!e.open) names.push_back(e.name);
    return names;
  }

  TempDir dir;
  Label label{&main, "Label", ""};
  DirectoryListBox list{&main, "List"};
};

TEST_F(DirectoryListTest, ShowsThePathDownToTheChosenDirectoryAndTheDirectoriesInside) {
  list.SetDirectory(dir.File("Projekt") + "/");
  const std::string chosen = dir.File("Projekt");
  EXPECT_EQ(list.Directory(), chosen);
  EXPECT_EQ(label.Caption(), chosen);
  EXPECT_EQ(log, Entries{"change"});

  const auto& e = list.Entries();
  ASSERT_FALSE(e.empty());
  EXPECT_EQ(e.front().name, "/");
  EXPECT_EQ(e.front().level, 0);
  const int at = list.ChosenIndex();
  ASSERT_GE(at, 0);
  EXPECT_EQ(e[at].path, chosen);
  EXPECT_EQ(e[at].name, "Projekt");
  // Every open entry is one step below the one before, down to the chosen directory.
  for (int i = 1; i <= at; ++i) {
    EXPECT_TRUE(e[i].open);
    EXPECT_EQ(e[i].level, e[i - 1].level + 1);
    EXPECT_EQ(fs::path(e[i].path).parent_path(), fs::path(e[i - 1].path));
  }
  // Inside: directories only, in alphabetical order whatever the case, hidden ones left out,
  // a link to a directory shown as one.
  EXPECT_EQ(Inside(), (std::vector<std::string>{"Arkiv", "b", "genvag", "\xC3\xB6"}));
  for (std::size_t i = at + 1; i < e.size(); ++i) EXPECT_EQ(e[i].level, e[at].level + 1);
}

TEST_F(DirectoryListTest, ChangeRunsOnlyWhenTheDirectoryDiffers) {
  list.SetDirectory(dir.File("Projekt"));
  list.SetDirectory(dir.File("Projekt/b/.."));
  EXPECT_EQ(log, Entries{"change"});
  list.SetDirectory(dir.File("Projekt/b"));
  EXPECT_EQ(log, (Entries{"change", "change"}));
  EXPECT_EQ(Inside(), std::vector<std::string>{"inre"});
}

TEST_F(DirectoryListTest, ADirectoryThatIsNotThereGivesWayToTheNearestAboveIt) {
  list.SetDirectory(dir.File("Projekt/finns/inte"));
  EXPECT_EQ(list.Directory(), dir.File("Projekt"));
  // A file is no directory either.
  list.SetDirectory(dir.File("Projekt/hus.kdi"));
  EXPECT_EQ(list.Directory(), dir.File("Projekt"));

  list.SetDirectory(dir.File("Projekt/b/inre"));
  log.clear();
  fs::remove_all(dir.File("Projekt/b"));
  list.Update();
  EXPECT_EQ(list.Directory(), dir.File("Projekt"));
  EXPECT_EQ(log, Entries{"change"});
}

TEST_F(DirectoryListTest, ReadingAgainShowsDirectoriesMadeAndRemovedMeanwhile) {
  list.SetDirectory(dir.File("Projekt"));
  fs::create_directory(dir.File("Projekt/ny"));
  fs::remove(dir.File("Projekt/Arkiv"));
  EXPECT_EQ(Inside().size(), 4u);
  list.Update();
  EXPECT_EQ(Inside(), (std::vector<std::string>{"b", "genvag", "ny", "\xC3\xB6"}));
  EXPECT_EQ(log, Entries{"change"});
}

TEST_F(DirectoryListTest, TheUserChoosesAnEntryInsideOrAbove) {
  list.SetDirectory(dir.File("Projekt"));
  log.clear();
  const auto& e = list.Entries();
  const int arkiv = list.ChosenIndex() + 1;
  ASSERT_EQ(e[arkiv].name, "Arkiv");
  list.UserChoose(arkiv);
  EXPECT_EQ(list.Directory(), dir.File("Projekt/Arkiv"));
  EXPECT_EQ(label.Caption(), dir.File("Projekt/Arkiv"));
  list.UserChoose(0);
  EXPECT_EQ(list.Directory(), "/");
  // Choosing the directory shown, or no entry at all, changes nothing.
  list.UserChoose(list.ChosenIndex());
  list.UserChoose(99);
  EXPECT_EQ(log, (Entries{"change", "change"}));
}

}  // namespace
}  // namespace plat
