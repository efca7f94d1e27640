// Each replace writes under a hidden name of its own, which it holds while it lives: writers of
// one directory, or of one file, never take or remove each other's, and what a killed writer
// left goes with the next sweep of the directory.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file_replace.h"
#include "replaced_files.h"
#include "support/temp_dir.h"
#include "support/writer_half_way.h"

namespace plat {
namespace {

using Staging = FileReplace::Staging;

TEST(FileReplaceWriters, ALiveWritersFileStaysAndAKilledOnesGoesWhicheverFileItWasFor) {
  TempDir dir;
  const std::string target = dir.File("hus.kdi");
  std::ofstream(target) << "gammalt";
  WriterHalfWay live(dir.File("annat.kdi"));
  ASSERT_TRUE(live.Started());
  const std::vector<std::string> liveFile = replaced_files::Hidden(dir.Path());
  ASSERT_EQ(liveFile.size(), 1u);
  WriterHalfWay killed(dir.File("tredje.kdi"));
  ASSERT_TRUE(killed.Started());
  killed.Kill();
  ASSERT_EQ(replaced_files::Hidden(dir.Path()).size(), 2u);

  replaced_files::Replace(target, "nytt", Staging::kUnnamed);
  replaced_files::Replace(target, "nyare", Staging::kNamed);
  FileReplace::RemoveLeftover(target);

  EXPECT_EQ(replaced_files::Content(target), "nyare");
  EXPECT_EQ(replaced_files::Hidden(dir.Path()), liveFile);
  live.Kill();
  FileReplace::RemoveLeftover(target);
  EXPECT_EQ(replaced_files::Names(dir.Path()), std::vector<std::string>{"hus.kdi"});
}

class FileReplaceTogether : public ::testing::TestWithParam<Staging> {};

INSTANTIATE_TEST_SUITE_P(EveryStaging, FileReplaceTogether,
                         ::testing::Values(Staging::kUnnamed, Staging::kNamed));

// Two programs that replace one file again and again at the same time: every replace of both
// succeeds, and the file is always one of them whole.
TEST_P(FileReplaceTogether, TwoWritersOfOneFileEachPutTheirWholeContent) {
  TempDir dir;
  const std::string target = dir.File("hus.kdi");
  const std::string contents[] = {std::string(1 << 16, 'a'), std::string(1 << 16, 'b')};
  std::ofstream(target) << contents[0];
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      ::close(start[1]);
      char none;
      // Both begin when the test closes its end.
      if (::read(start[0], &none, 1) != 0) ::_exit(3);
      try {
        for (int round = 0; round < 100; ++round)
          replaced_files::Replace(target, contents[w], GetParam());
      } catch (const std::exception&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string left = replaced_files::Content(target);
  EXPECT_TRUE(left == contents[0] || left == contents[1]);
  EXPECT_EQ(replaced_files::Names(dir.Path()), std::vector<std::string>{"hus.kdi"});
}

}  // namespace
}  // namespace plat
