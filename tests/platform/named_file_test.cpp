// A name chosen in a file dialog without the extension that the dialog's filter offers names
// the file with it, as the dialogs show files that way; any other name names itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model_fixture.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

using NamedFileTest = ModelTest;

TEST_F(NamedFileTest, TheDialogGivesTheFileTheNameWithoutItsExtensionNames) {
  TempDir dir;
  for (const char* namn : {"hus.kdi", "a.b.kdi", "kalla.kdi", "kalla.bak", "bara", "bild.png"})
    std::ofstream(dir.File(namn)) << namn;
  std::filesystem::create_directory(dir.File("mapp"));
  std::ofstream(dir.File("mapp.kdi")) << "mapp";
  const std::string kFilter = "Indata filer (*.kdi)|*.kdi|Bilder|*.jpg;*.png|Alla filer (*.*)|*.*";
  const struct {
    const char* vald;
    const char* fil;
  } fall[] = {
      {"hus", "hus.kdi"},         {"a.b", "a.b.kdi"},     {"a", "a"},
      {"kalla.bak", "kalla.bak"}, {"kalla", "kalla.kdi"}, {"bara", "bara"},
      {"bild", "bild.png"},       {"ny", "ny"},           {"mapp", "mapp"},
      {"hus.kdi", "hus.kdi"},
  };
  for (const auto& c : fall) {
    SCOPED_TRACE(c.vald);
    const std::string vald = dir.File(c.vald);
    backend.fileDialogs.push_back([vald](FileDialog& d) {
      d.fileName = vald;
      return true;
    });
    FileDialog dialog;
    dialog.filter = kFilter;
    ASSERT_TRUE(app.ExecuteFileDialog(dialog));
    EXPECT_EQ(dialog.fileName, dir.File(c.fil));
  }
  // A dialog cancelled keeps its name as it was.
  FileDialog dialog;
  dialog.filter = kFilter;
  dialog.fileName = dir.File("hus");
  EXPECT_FALSE(app.ExecuteFileDialog(dialog));
  EXPECT_EQ(dialog.fileName, dir.File("hus"));
}

}  // namespace
}  // namespace plat
