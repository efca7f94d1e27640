/*
 * Checks that CreateNew refuses a path where a file already exists and leaves that file unchanged.
 * A fresh temporary file is then written, synced, closed and renamed over the old one. Afterwards
 * the temporary name is gone, and a second rename from it throws IoError without touching the
 * target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "support/temp_dir.h"

namespace plat {
namespace {

std::string Content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordFileReplace, ANewFileIsMadeOnlyWhereNoneStandsAndThenTakesAnotherOnesPlace) {
  TempDir dir;
  const std::string old = dir.File("hus.kdi");
  const std::string fresh = dir.File(".hus.kdi.tmp");
  std::ofstream(old) << "gammal";

  RecordFile refused(old, 2);
  EXPECT_THROW(refused.CreateNew(), IoError);
  EXPECT_EQ(Content(old), "gammal");

  RecordFile file(fresh, 2);
  file.CreateNew();
  const std::vector<std::uint8_t> record{'n', 'y'};
  file.Write(record);
  file.Sync();
  file.Close();
  RecordFile::Rename(fresh, old);
  EXPECT_EQ(Content(old), "ny");
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_THROW(RecordFile::Rename(fresh, old), IoError);
  EXPECT_EQ(Content(old), "ny");
}

}  // namespace
}  // namespace plat
