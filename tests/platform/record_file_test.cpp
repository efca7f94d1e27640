/*
 * Exercises RecordFile as a file of fixed-size records addressed by index. Size, Position and Seek
 * count whole records, Read and Write move one record and advance the position, and ReadRecords
 * and WriteRecords move several at once. Each test works in a fresh temporary directory made by
 * SetUp and removed by TearDown. IoError texts are matched exactly against IoMessage, which
 * appends the file's path in parentheses. The tests fix the rules a caller relies on: a closed
 * file refuses every operation, a stray tail shorter than a record is not counted, a failed read
 * or write leaves the position unchanged, and only regular files open.
 */
#include "platform/record_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// Record length in bytes. Record and MakeFile both build records from it, so a record is this many
// identical bytes.
constexpr std::size_t kSize = 10;

std::vector<std::uint8_t> Record(std::uint8_t fill) {
  return std::vector<std::uint8_t>(kSize, fill);
}

// Lists /proc/self/fd, so this works on Linux only. The listing itself holds one descriptor, the
// same on every call, so only differences between calls are meaningful.
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the trailing XXXXXX in place, which is why the pattern is a mutable
    // string passed through data(). A null result means no directory was made, and the test stops.
    std::string pattern = (fs::temp_directory_path() / "recfile-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    // The name has a space and a non-ASCII letter, so every test runs on such a path.
    path_ = (dir_ / "projekt å.kdi").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A file of `records` whole records filled 1, 2, ..., plus `extra` stray bytes.
  void MakeFile(int records, int extra = 0) {
    std::ofstream out(path_, std::ios::binary);
    // Record r is kSize bytes of value r. For example, MakeFile(2, 7) gives 27 bytes: records 1
    // and 2, then 7 bytes of 'x'.
    for (int r = 1; r <= records; ++r) out << std::string(kSize, static_cast<char>(r));
    out << std::string(static_cast<std::size_t>(extra), 'x');
  }

  std::string IoMessage(const std::string& what) const {
    return "In/ut-fel: " + what + " (" + path_ + ")";
  }

  // Returning without a throw is a failure. An exception other than IoError is not caught here and
  // escapes the test.
  template <class Action>
  void ExpectIoError(Action action, const std::string& what) {
    try {
      action();
      ADD_FAILURE() << "no error, expected: " << what;
    } catch (const IoError& e) {
      EXPECT_EQ(e.what(), IoMessage(what));
    }
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(RecordFileTest, CreateWriteSeekRead) {
  RecordFile file(path_, kSize);
  // A newly created file is empty and positioned at record 0, where Eof is already true.
  file.Create();
  EXPECT_EQ(file.Size(), 0);
  EXPECT_TRUE(file.Eof());
  for (std::uint8_t r = 1; r <= 3; ++r) file.Write(Record(r));
  EXPECT_EQ(file.Size(), 3);
  // Three writes from record 0 leave the position one past the last record written.
  EXPECT_EQ(file.Position(), 3);

  file.Seek(1);
  auto buffer = Record(0);
  file.Read(buffer);
  EXPECT_EQ(buffer, Record(2));
  EXPECT_EQ(file.Position(), 2);
  // Reading record 1 moves the position to 2, one short of Size 3, so Eof is false; the next read
  // reaches 3.
  EXPECT_FALSE(file.Eof());
  file.Read(buffer);
  EXPECT_TRUE(file.Eof());

  file.Seek(1);
  file.Write(Record(9));
  file.Close();
  // Writing at record 1 overwrites rather than inserts, so the file stays 3 records, 30 bytes.
  EXPECT_EQ(fs::file_size(path_), 3 * kSize);

  file.OpenReadOnly();
  file.Seek(1);
  file.Read(buffer);
  EXPECT_EQ(buffer, Record(9));
}

TEST_F(RecordFileTest, CreateEmptiesAnExistingFile) {
  MakeFile(4);
  RecordFile file(path_, kSize);
  file.Create();
  EXPECT_EQ(file.Size(), 0);
}

TEST_F(RecordFileTest, TrailingPartialRecordIsIgnoredAndCannotBeRead) {
  // 2 whole records plus 7 stray bytes make 27 bytes, and Size rounds down to 2.
  MakeFile(2, 7);
  RecordFile file(path_, kSize);
  file.Open();
  EXPECT_EQ(file.Size(), 2);
  file.Seek(2);
  EXPECT_TRUE(file.Eof());
  auto buffer = Record(0);
  // Record 2 has only 7 of its 10 bytes, so the read fails and the position stays 2.
  ExpectIoError([&] { file.Read(buffer); }, "kan inte läsa post 2");
  EXPECT_EQ(file.Position(), 2);
}

TEST_F(RecordFileTest, ReadBeyondEndFails) {
  MakeFile(3);
  RecordFile file(path_, kSize);
  file.Open();
  file.Seek(3);
  auto buffer = Record(0);
  ExpectIoError([&] { file.Read(buffer); }, "kan inte läsa post 3");
  // Seeking to Size (3) is allowed, as for an append, but one past it or a negative index fails.
  ExpectIoError([&] { file.Seek(4); }, "kan inte söka till post 4");
  ExpectIoError([&] { file.Seek(-1); }, "kan inte söka till post -1");
}

TEST_F(RecordFileTest, MissingFileOrDirectoryCannotBeOpened) {
  RecordFile file(path_, kSize);
  ExpectIoError([&] { file.Open(); }, "kan inte öppna filen");
  ExpectIoError([&] { file.OpenReadOnly(); }, "kan inte öppna filen");
  EXPECT_FALSE(file.IsOpen());

  // The fixture's directory is a path that exists but is not a regular file.
  path_ = dir_.string();
  RecordFile directory(path_, kSize);
  ExpectIoError([&] { directory.Open(); }, "kan inte öppna filen");
  ExpectIoError([&] { directory.OpenReadOnly(); }, "kan inte öppna filen");
  ExpectIoError([&] { directory.Create(); }, "kan inte skapa filen");
}

// A named pipe would wait for a writer that never comes, and a device holds no records: only
// a regular file is a file of records, and the refusal never waits.
TEST_F(RecordFileTest, APipeOrADeviceIsNoFileOfRecords) {
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  RecordFile pipe(path_, kSize);
  ExpectIoError([&] { pipe.OpenReadOnly(); }, "kan inte öppna filen");
  ExpectIoError([&] { pipe.Open(); }, "kan inte öppna filen");
  ExpectIoError([&] { pipe.Create(); }, "kan inte skapa filen");
  EXPECT_FALSE(pipe.IsOpen());

  path_ = "/dev/zero";
  RecordFile device(path_, kSize);
  ExpectIoError([&] { device.OpenReadOnly(); }, "kan inte öppna filen");
}

TEST_F(RecordFileTest, CreateInMissingDirectoryFails) {
  path_ = (dir_ / "saknas" / "p.kdi").string();
  RecordFile file(path_, kSize);
  ExpectIoError([&] { file.Create(); }, "kan inte skapa filen");
}

TEST_F(RecordFileTest, ClosedFileRefusesEveryOperation) {
  MakeFile(1);
  RecordFile file(path_, kSize);
  auto buffer = Record(0);
  ExpectIoError([&] { file.Seek(0); }, "filen är inte öppen");
  ExpectIoError([&] { file.Read(buffer); }, "filen är inte öppen");
  ExpectIoError([&] { file.Write(buffer); }, "filen är inte öppen");
  ExpectIoError([&] { file.Size(); }, "filen är inte öppen");
  ExpectIoError([&] { file.Truncate(); }, "filen är inte öppen");
  // Close on a file that was never opened does nothing and does not throw.
  EXPECT_NO_THROW(file.Close());
}

TEST_F(RecordFileTest, ReadOnlyFileRefusesWrites) {
  MakeFile(2);
  RecordFile file(path_, kSize);
  file.OpenReadOnly();
  file.Seek(1);
  // A read-only file fails the write with the record-naming message, not the closed-file one.
  ExpectIoError([&] { file.Write(Record(5)); }, "kan inte skriva post 1");
  ExpectIoError([&] { file.Truncate(); }, "kan inte korta filen");
}

TEST_F(RecordFileTest, TruncateCutsAtThePosition) {
  MakeFile(4, 3);
  RecordFile file(path_, kSize);
  file.Open();
  file.Seek(2);
  // Truncate cuts at the current record, dropping records 2 and 3 and the 3 stray bytes, so the
  // position is now at the end.
  file.Truncate();
  EXPECT_EQ(file.Size(), 2);
  EXPECT_TRUE(file.Eof());
  file.Close();
  EXPECT_EQ(fs::file_size(path_), 2 * kSize);
}

TEST_F(RecordFileTest, AppendsAtTheEnd) {
  MakeFile(2);
  RecordFile file(path_, kSize);
  file.Open();
  // Seeking to Size and writing there appends a record.
  file.Seek(file.Size());
  file.Write(Record(7));
  EXPECT_EQ(file.Size(), 3);
}

TEST_F(RecordFileTest, ReopenStartsAtRecordZero) {
  MakeFile(3);
  RecordFile file(path_, kSize);
  file.Open();
  file.Seek(3);
  // Opening an open file again starts over at record 0 instead of keeping the old position.
  file.Open();
  EXPECT_EQ(file.Position(), 0);
  auto buffer = Record(0);
  file.Read(buffer);
  EXPECT_EQ(buffer, Record(1));
}

TEST_F(RecordFileTest, WrongBufferSizeIsAProgrammingError) {
  MakeFile(1);
  RecordFile file(path_, kSize);
  file.Open();
  // A buffer one byte short raises std::invalid_argument rather than IoError, for both reading and
  // writing.
  std::vector<std::uint8_t> small(kSize - 1);
  EXPECT_THROW(file.Read(small), std::invalid_argument);
  EXPECT_THROW(file.Write(small), std::invalid_argument);
}

TEST_F(RecordFileTest, ManyRecordsInOneCall) {
  MakeFile(5);
  RecordFile file(path_, kSize);
  file.Open();
  file.Seek(1);
  std::vector<std::uint8_t> block(3 * kSize);
  file.ReadRecords(block);
  EXPECT_EQ(file.Position(), 4);
  // Records 1 to 3 are filled 2, 3 and 4, so byte i holds 2 + i / kSize. For example, byte 25 lies
  // in the third record and holds 4.
  for (std::size_t i = 0; i < block.size(); ++i) EXPECT_EQ(block[i], 2 + i / kSize) << i;

  for (auto& b : block) b += 10;
  file.Seek(4);
  file.WriteRecords(block);  // one over the last record, two appended
  // Three records written at position 4 of a 5-record file overwrite record 4 and append records 5
  // and 6. Position and Size are then both 7.
  EXPECT_EQ(file.Position(), 7);
  EXPECT_EQ(file.Size(), 7);
  file.Seek(5);
  auto buffer = Record(0);
  file.Read(buffer);
  // Record 5 came from the block's second record, which held 3 before 10 was added.
  EXPECT_EQ(buffer, Record(13));

  std::vector<std::uint8_t> none;
  // An empty buffer reads nothing and leaves the position at 6, where the previous Read put it.
  file.ReadRecords(none);
  EXPECT_EQ(file.Position(), 6);
}

TEST_F(RecordFileTest, ManyRecordsFailAtTheFirstOneMissing) {
  MakeFile(4, 3);
  RecordFile file(path_, kSize);
  file.Open();
  file.Seek(2);
  std::vector<std::uint8_t> block(4 * kSize);
  // From record 2, four records would need records 2 to 5. The read fails at record 4, the partial
  // one, and the position stays 2.
  ExpectIoError([&] { file.ReadRecords(block); }, "kan inte läsa post 4");
  EXPECT_EQ(file.Position(), 2);
  file.Close();
  file.OpenReadOnly();
  file.Seek(1);
  // On a read-only file the error names the block's first record, and the position is unchanged.
  ExpectIoError([&] { file.WriteRecords(block); }, "kan inte skriva post 1");
  EXPECT_EQ(file.Position(), 1);

  // 21 bytes is two records plus one byte, which is not a whole number of records.
  std::vector<std::uint8_t> part(2 * kSize + 1);
  EXPECT_THROW(file.ReadRecords(part), std::invalid_argument);
  EXPECT_THROW(file.WriteRecords(part), std::invalid_argument);
  file.Close();
  ExpectIoError([&] { file.ReadRecords(block); }, "filen är inte öppen");
}

TEST_F(RecordFileTest, DestructorAndMoveCloseTheFile) {
  MakeFile(1);
  const std::size_t before = OpenDescriptors();
  {
    RecordFile file(path_, kSize);
    file.Open();
    EXPECT_EQ(OpenDescriptors(), before + 1);
    // The move hands over the single descriptor, so the count stays at before + 1.
    RecordFile moved(std::move(file));
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_EQ(OpenDescriptors(), before + 1);
    RecordFile other(path_, kSize);
    other.Open();
    // Move assignment closes the descriptor other held before taking moved's, so there is still
    // only one extra.
    other = std::move(moved);
    EXPECT_EQ(OpenDescriptors(), before + 1);
  }
  // Leaving the scope closes the descriptor held by the last owner.
  EXPECT_EQ(OpenDescriptors(), before);
  try {
    RecordFile file(path_, kSize);
    file.Open();
    // Seeking to 5 in a one-record file throws, and unwinding must still close the file.
    file.Seek(5);
  } catch (const IoError&) {
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST_F(RecordFileTest, CreateNewMakesAFileOnlyWhereNoneStands) {
  MakeFile(1);
  RecordFile refused(path_, kSize);
  ExpectIoError([&] { refused.CreateNew(); }, "kan inte skapa filen");
  RecordFile kept(path_, kSize);
  kept.OpenReadOnly();
  // The refused CreateNew left the existing one-record file intact.
  EXPECT_EQ(kept.Size(), 1);

  RecordFile fresh((dir_ / "ny.kdi").string(), kSize);
  fresh.CreateNew();
  fresh.Write(Record(7));
  fresh.Sync();
  EXPECT_EQ(fresh.Size(), 1);
}

TEST_F(RecordFileTest, ExistsAndErase) {
  EXPECT_FALSE(RecordFile::Exists(path_));
  // Erasing a file that does not exist is an IoError.
  ExpectIoError([&] { RecordFile::Erase(path_); }, "kan inte radera filen");
  MakeFile(1);
  EXPECT_TRUE(RecordFile::Exists(path_));
  // A directory does not count as existing; only a regular file does.
  EXPECT_FALSE(RecordFile::Exists(dir_.string()));
  RecordFile::Erase(path_);
  EXPECT_FALSE(RecordFile::Exists(path_));
}

}  // namespace
}  // namespace plat
