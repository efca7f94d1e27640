/*
 * Tests LasAllmantUrValdFil. It reads record 0 from the exact path given, whatever the extension,
 * and raises IoError when the file is missing or holds less than one whole record.
 */
#include "project/vald_fil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "project/record_io.h"
#include "support/temp_dir.h"

namespace project {
namespace {

// Writes a two-record project file whose record 0 carries the given signature, so each file can be
// told apart by what is read back.
void SkrivAllmant(const std::string& path, const std::string& signatur) {
  plat::RecordFile fil(path, IndataPost::kSize);
  fil.Create();
  IndataPost post;
  post.SetSignatur(signatur);
  WritePost(fil, 0, post);
  WritePost(fil, 1, IndataPost());
}

TEST(ValdFil, ReadsTheFileNamedWhateverItsExtension) {
  TempDir dir;
  SkrivAllmant(dir.File("kopia.kdi"), "projektet");
  SkrivAllmant(dir.File("kopia.bak"), "kopian");
  SkrivAllmant(dir.File("hus.v2"), "utan kdi");
  EXPECT_EQ(LasAllmantUrValdFil(dir.File("kopia.bak")).Signatur(), "kopian");
  EXPECT_EQ(LasAllmantUrValdFil(dir.File("kopia.kdi")).Signatur(), "projektet");
  EXPECT_EQ(LasAllmantUrValdFil(dir.File("hus.v2")).Signatur(), "utan kdi");
}

TEST(ValdFil, AFileWithoutAWholeRecordZeroCannotBeRead) {
  TempDir dir;
  // One file holds a few text bytes and the other none, so both are short of a whole record.
  std::ofstream(dir.File("kort.kdi")) << "inte ett helt projekt";
  std::ofstream(dir.File("tom.kdi"));
  for (const char* namn : {"kort.kdi", "tom.kdi", "saknas.kdi"}) {
    SCOPED_TRACE(namn);
    EXPECT_THROW(LasAllmantUrValdFil(dir.File(namn)), plat::IoError);
  }
  // Failing on a missing file must not create it.
  EXPECT_FALSE(std::filesystem::exists(dir.File("saknas.kdi")));
}

}  // namespace
}  // namespace project
