/*
 * Tests whole-record reads and writes through ReadPost and WritePost on a RecordFile. It covers a
 * project file with general data in record 0 and one room per later record, and rewrites that keep
 * every byte the caller did not set. It also covers a user file of AnvandarPost records, and the
 * refusal to read records as a class whose size differs from the file's.
 */
#include "project/record_io.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "platform/errors.h"
#include "project/anvandar_post.h"
#include "project/indata_post.h"
#include "support/temp_dir.h"

namespace project {
namespace {

TEST(RecordIo, ProjectFileHoldsOneRecordPerRoomAfterRecordZero) {
  TempDir dir;
  const std::string path = dir.File("Villa Ek.kdi");
  {
    plat::RecordFile file(path, IndataPost::kSize);
    file.Create();
    IndataPost general;
    general.SetVersion("1");
    WritePost(file, 0, general);
    for (int room = 1; room <= 3; ++room) {
      IndataPost post;
      post.SetRumsnamn("Rum " + std::to_string(room));
      WritePost(file, room, post);
    }
  }
  // The file holds four records and nothing else, so each record takes 20616 / 4 = 5154 bytes.
  EXPECT_EQ(std::filesystem::file_size(path), 20616u);

  plat::RecordFile file(path, IndataPost::kSize);
  file.OpenReadOnly();
  EXPECT_EQ(file.Size(), 4);
  EXPECT_EQ(ReadPost<IndataPost>(file, 0).Version(), "1");
  EXPECT_EQ(ReadPost<IndataPost>(file, 2).Rumsnamn(), "Rum 2");
  // Reading record 2 leaves the position at the next record, 3.
  EXPECT_EQ(file.Position(), 3);
  // Record 4 is one past the last and raises IoError.
  EXPECT_THROW(ReadPost<IndataPost>(file, 4), plat::IoError);
}

TEST(RecordIo, RewriteChangesOnlyTheFieldsSet) {
  TempDir dir;
  const std::string path = dir.File("p.kdi");
  plat::RecordFile file(path, IndataPost::kSize);
  file.Create();
  IndataPost stored;
  stored.SetSignatur("ABC");
  // The Reserv bytes and a radiator's reserve text are set only here. The final reread shows they
  // survive a read, a change to another field and a second write.
  stored.Reserv()[5] = 0x42;
  stored.SetRadiatorReserv(2, "carried");
  WritePost(file, 0, stored);

  IndataPost post = ReadPost<IndataPost>(file, 0);
  post.SetTextStorlek("10");
  WritePost(file, 0, post);

  const IndataPost reread = ReadPost<IndataPost>(file, 0);
  EXPECT_EQ(reread.Signatur(), "ABC");
  EXPECT_EQ(reread.Reserv()[5], 0x42);
  EXPECT_EQ(reread.RadiatorReserv(2), "carried");
  EXPECT_EQ(reread.TextStorlek(), "10");
}

TEST(RecordIo, UserFileRecords) {
  TempDir dir;
  plat::RecordFile file(dir.File("Custom.kui"), AnvandarPost::kSize);
  file.Create();
  WritePost(file, 0, AnvandarPost());
  AnvandarPost anna;
  anna.SetAnvandarNamn("Anna");
  // Writing at Size() appends a record after record 0.
  WritePost(file, file.Size(), anna);
  EXPECT_EQ(file.Size(), 2);
  EXPECT_EQ(ReadPost<AnvandarPost>(file, 0).AnvandarNamn(), "");
  EXPECT_EQ(ReadPost<AnvandarPost>(file, 1).AnvandarNamn(), "Anna");
}

TEST(RecordIo, RecordClassMustMatchTheFilesRecordSize) {
  TempDir dir;
  plat::RecordFile file(dir.File("Custom.kui"), AnvandarPost::kSize);
  file.Create();
  WritePost(file, 0, AnvandarPost());
  // The file's records are AnvandarPost::kSize long, so reading them as IndataPost is refused with
  // invalid_argument.
  EXPECT_THROW(ReadPost<IndataPost>(file, 0), std::invalid_argument);
}

}  // namespace
}  // namespace project
