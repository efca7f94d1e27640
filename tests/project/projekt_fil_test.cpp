/*
 * Exercises ProjektFil on real files: how each record type's file is named, record 0 and numbered
 * rooms in the .kdi file, the side files, passes that change every room, inserting and deleting
 * rooms, and reading rooms as copies or views. The fixture builds each project through ProjektFil
 * itself. Many cases use more rooms than ProjektFil::kBlockPoster, and not a whole number of
 * blocks, so work done block by block meets a block's end mid-file. Failing operations are checked
 * to leave the files byte for byte as they were, with no descriptor left open.
 */
#include "project/projekt_fil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/cp1252.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "project/fel_post.h"
#include "project/mangd_post.h"
#include "project/senast_fil_post.h"
#include "support/temp_dir.h"

namespace project {
namespace {

namespace fs = std::filesystem;

// Counts this process's open descriptors under /proc/self/fd; the listing's own descriptor is in
// every count, so only comparisons between counts mean anything.
std::size_t OpenDescriptors() {
  return static_cast<std::size_t>(
      std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

std::vector<std::uint8_t> Innehall(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The name starts with n so Ordning can read the number back with std::stoi, and Reserv byte 3
// holds n modulo 256 so the raw bytes also differ room by room.
IndataPost Rum(int n) {
  IndataPost post;
  post.SetRumsnamn(std::to_string(n) + " Kök");
  post.SetFlow(std::to_string(n % 1000));
  post.Reserv()[3] = static_cast<std::uint8_t>(n);
  return post;
}

// A project of record 0 and `antal` rooms, written through the object itself.
class ProjektFilTest : public ::testing::Test {
 protected:
  // Skapa leaves an empty file, so calling Skriv again starts a new project rather than adding to
  // the old one; rooms are then appended in order, each right after the last.
  void Skriv(int antal) {
    fil.Skapa<IndataPost>();
    IndataPost allmant;
    allmant.SetVersion("1");
    fil.SkrivAllmant(allmant);
    for (int n = 1; n <= antal; ++n) fil.SkrivRum(n, Rum(n));
  }

  TempDir dir;
  // The name has dots and spaces: the extension is added after all of it, and nothing after a dot
  // is taken for an extension.
  ProjektFil fil{dir.File("Villa 1.2 Ek")};
};

TEST_F(ProjektFilTest, EachFileIsTheProjectPathWithItsExtensionAdded) {
  const std::string bas = dir.File("Villa 1.2 Ek");
  EXPECT_EQ(fil.ProjektFilNamn(), bas);
  EXPECT_EQ(fil.FilNamn<IndataPost>(), bas + ".kdi");
  EXPECT_EQ(fil.FilNamn<FelPost>(), bas + ".kf");
  EXPECT_EQ(fil.FilNamn<MangdPost>(), bas + ".kmd");
  EXPECT_EQ(fil.FilNamn<SenastFilPost>(), bas + ".kxl");
}

TEST_F(ProjektFilTest, RecordZeroAndRooms) {
  EXPECT_FALSE(fil.Finns<IndataPost>());
  // Without a .kdi file, counting and reading fail as file errors.
  EXPECT_THROW(fil.AntalRum(), plat::IoError);
  EXPECT_THROW(fil.LasAllmant(), plat::IoError);
  fil.Skapa<IndataPost>();
  EXPECT_TRUE(fil.Finns<IndataPost>());
  EXPECT_EQ(fil.AntalRum(), 0);

  Skriv(3);
  // Three rooms and record 0 make four records, and AntalRum counts only the rooms.
  EXPECT_EQ(fs::file_size(fil.FilNamn<IndataPost>()), 4 * IndataPost::kSize);
  EXPECT_EQ(fil.AntalPoster<IndataPost>(), 4);
  EXPECT_EQ(fil.AntalRum(Atkomst::LasOchSkriv), 3);
  EXPECT_EQ(fil.LasAllmant().Version(), "1");
  EXPECT_EQ(fil.LasRum(2).Rumsnamn(), "2 Kök");

  IndataPost andrad = fil.LasRum(2);
  andrad.SetFlow("45");
  fil.SkrivRum(2, andrad);
  EXPECT_EQ(fil.LasRum(2).Flow(), "45");
  // The reserve byte survives the round trip of read, change and write.
  EXPECT_EQ(fil.LasRum(2).Reserv()[3], 2);
  EXPECT_EQ(fil.AntalRum(), 3);

  EXPECT_THROW(fil.LasRum(4), plat::IoError);
  // SkrivRum reaches at most one past the last room; writing room 5 of 3 would leave a gap.
  EXPECT_THROW(fil.SkrivRum(5, Rum(5)), plat::IoError);  // no gap after the last room
  // Record 0 is refused as an argument error, not a file error, for both reading and writing.
  EXPECT_THROW(fil.LasRum(0), std::invalid_argument);    // record 0 is no room
  EXPECT_THROW(fil.SkrivRum(0, Rum(0)), std::invalid_argument);
}

TEST_F(ProjektFilTest, SideFilesHoldTheirOwnRecords) {
  EXPECT_FALSE(fil.Finns<FelPost>());
  EXPECT_THROW(fil.AntalPoster<FelPost>(Atkomst::LasOchSkriv), plat::IoError);
  fil.Skapa<FelPost>();
  EXPECT_EQ(fil.AntalPoster<FelPost>(), 0);
  // More errors than one block holds, so the whole-file read crosses a block's end.
  const int antal = static_cast<int>(ProjektFil::kBlockPoster) + 3;
  for (int n = 0; n < antal; ++n) {
    FelPost fel;
    fel.SetNr(static_cast<std::int16_t>(n + 1));
    fel.SetFelmeddelande("Inga Transmissionsdata");
    fil.Skriv(n, fel);
  }
  // Each FelPost is written at its index, so the file grows by one record per write.
  EXPECT_EQ(fs::file_size(fil.FilNamn<FelPost>()), antal * FelPost::kSize);
  const std::vector<FelPost> alla = fil.LasAlla<FelPost>();
  ASSERT_EQ(alla.size(), static_cast<std::size_t>(antal));
  for (int n = 0; n < antal; ++n) EXPECT_EQ(alla[n].Nr(), n + 1);
  EXPECT_EQ(fil.Las<FelPost>(antal - 1).Felmeddelande(), "Inga Transmissionsdata");
  // Created anew with its records: the earlier ones are gone.
  fil.Skapa(std::vector<FelPost>{alla[2], alla[0]});
  EXPECT_EQ(fs::file_size(fil.FilNamn<FelPost>()), 2 * FelPost::kSize);
  // The vector's order is kept: the third error comes first, then the first.
  EXPECT_EQ(fil.Las<FelPost>(0).Nr(), 3);
  EXPECT_EQ(fil.Las<FelPost>(1).Nr(), 1);

  MangdPost mangd;
  mangd.SetFabrikat("Purmo");
  fil.Skapa<MangdPost>();
  fil.Skriv(0, mangd);
  mangd.SetMangd(4);
  fil.Skriv(0, mangd);
  EXPECT_EQ(fil.LasAlla<MangdPost>().size(), 1u);
  EXPECT_EQ(fil.Las<MangdPost>(0).Mangd(), 4);

  SenastFilPost senast;
  // A UTF-8 path containing å reads back unchanged after being stored in the record.
  senast.SetFilNamn("/hem/åsa/Kv. Ek.kdi");
  fil.Skapa<SenastFilPost>();
  fil.Skriv(0, senast);
  EXPECT_EQ(fil.Las<SenastFilPost>(0).FilNamn(), "/hem/åsa/Kv. Ek.kdi");
  EXPECT_EQ(fs::file_size(fil.FilNamn<SenastFilPost>()), SenastFilPost::kSize);

  fil.Skapa<FelPost>();
  EXPECT_TRUE(fil.LasAlla<FelPost>().empty());
  EXPECT_FALSE(fil.Finns<IndataPost>());  // the side files are no project
}

TEST_F(ProjektFilTest, ThePassComputesEveryRoomAndWritesThemInPlace) {
  // More rooms than two blocks, and not a whole number of them.
  const int antal = 2 * static_cast<int>(ProjektFil::kBlockPoster) + 5;
  Skriv(antal);
  const std::vector<std::uint8_t> fore = Innehall(fil.FilNamn<IndataPost>());
  std::vector<std::string> sedda;
  // The callback sees each room once, in file order, and may change it; Transmission is set to ten
  // times the room's place in the pass.
  fil.RaknaOmAllaRum([&](IndataPost& rum) {
    sedda.push_back(rum.Rumsnamn());
    rum.SetTransmission(std::to_string(sedda.size() * 10));
    // The first and the last bytes of the record change too.
    rum.SetVersion("9");
    rum.SetLopmeterKarm(-1);
  });

  ASSERT_EQ(sedda.size(), static_cast<std::size_t>(antal));
  EXPECT_EQ(sedda.front(), "1 Kök");
  EXPECT_EQ(sedda.back(), std::to_string(antal) + " Kök");
  const std::vector<std::uint8_t> efter = Innehall(fil.FilNamn<IndataPost>());
  // The pass rewrites records in place, so the size does not change.
  ASSERT_EQ(efter.size(), fore.size());
  for (int n = 1; n <= antal; ++n) {
    IndataPost vantat = Rum(n);
    vantat.SetTransmission(std::to_string(n * 10));
    vantat.SetVersion("9");
    vantat.SetLopmeterKarm(-1);
    // Room n lies n records in, after record 0.
    const auto at = efter.begin() + static_cast<long>(n * IndataPost::kSize);
    EXPECT_TRUE(std::equal(vantat.Bytes().begin(), vantat.Bytes().end(), at)) << n;
  }
  // A rooms-only pass leaves record 0 untouched.
  EXPECT_TRUE(std::equal(fore.begin(), fore.begin() + IndataPost::kSize, efter.begin()));
}

TEST_F(ProjektFilTest, AFailingRoomLeavesTheFileAsItWas) {
  Skriv(300);
  const std::vector<std::uint8_t> fore = Innehall(fil.FilNamn<IndataPost>());
  const std::size_t oppna = OpenDescriptors();
  struct Fall {
    const char* namn;
    int kontrollFel;  // the room whose check fails, 0 for none
    int stegFel;      // the room whose step fails, 0 for none
    const char* vantat;
  };
  // Each case names the room whose check or step throws; a zero never matches, since the counters
  // start at 1.
  for (const Fall& c : {Fall{"the last room's step", 0, 300, "steg"},
                        Fall{"a check after a failing step", 290, 2, "kontroll"},
                        Fall{"the first room's check", 1, 0, "kontroll"}}) {
    SCOPED_TRACE(c.namn);
    int steg = 0;
    int kontroll = 0;
    try {
      // The first callback only inspects each room and the second changes it; both errors are
      // caught as std::runtime_error, so one catch sees either message.
      fil.RaknaOmAllaRum(
          [&](const IndataPost&) {
            if (++kontroll == c.kontrollFel) throw std::runtime_error("kontroll");
          },
          [&](IndataPost& rum) {
            rum.SetTransmission("1");
            if (++steg == c.stegFel) throw plat::ConvertError("steg");
          });
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // In the second case the step throws at room 2 and a check at room 290, yet the check's
      // error is the one caught: checks go on past a failing step, and their failure is the one
      // reported.
      EXPECT_STREQ(e.what(), c.vantat);
    }
    // steg stops at the failing room, or stays 0 when a check fails before any step runs.
    EXPECT_EQ(steg, c.stegFel) << "no room is computed after a failing one";
    // The file is unchanged byte for byte, and no descriptor is left open after the error.
    EXPECT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);
    EXPECT_EQ(OpenDescriptors(), oppna);
  }
}

TEST_F(ProjektFilTest, RecordZeroTakenAlongIsWrittenOnlyWithEveryRoom) {
  Skriv(3);
  const std::vector<std::uint8_t> fore = Innehall(fil.FilNamn<IndataPost>());
  const auto allmant = [](IndataPost& post) { post.SetUteTemp("-20"); };
  // The step fails at the first room and then at the last of three; record 0 must stay unwritten
  // both times.
  for (int stegFel : {1, 3}) {
    SCOPED_TRACE(stegFel);
    int steg = 0;
    EXPECT_THROW(fil.RaknaOmAllmantOchAllaRum(allmant,
                                              [&](IndataPost& rum) {
                                                rum.SetTransmission("1");
                                                if (++steg == stegFel)
                                                  throw plat::ConvertError("steg");
                                              }),
                 plat::ConvertError);
    EXPECT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);
  }
  // With no failure, record 0 and every room are written.
  fil.RaknaOmAllmantOchAllaRum(allmant, [](IndataPost& rum) { rum.SetTransmission("1"); });
  EXPECT_EQ(fil.LasAllmant().UteTemp(), "-20");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(fil.LasRum(n).Transmission(), "1");
}

FelPost Fel(int nr) {
  FelPost fel;
  fel.SetNr(static_cast<std::int16_t>(nr));
  fel.SetFelmeddelande("fel");
  return fel;
}

TEST_F(ProjektFilTest, TheErrorFileIsPartOfThePassAndNothingChangesWhenItCannotBeWritten) {
  Skriv(3);
  // The error file starts with one record, so a rewritten file can be told from an untouched one.
  fil.Skapa(std::vector<FelPost>{Fel(9)});
  const std::vector<std::uint8_t> fore = Innehall(fil.FilNamn<IndataPost>());
  const std::vector<std::uint8_t> felFore = Innehall(fil.FilNamn<FelPost>());
  ProjektFil::Omrakning o;
  o.allmant = [](IndataPost& post) { post.SetTilloppTemp("70"); };
  o.steg = [](IndataPost& rum) { rum.SetTransmission("1"); };
  o.felPoster = [] { return std::vector<FelPost>{Fel(1), Fel(3)}; };

  // A step that fails asks for no error records and changes neither file.
  ProjektFil::Omrakning felande = o;
  // The step fails before any error records are needed, and asking for them would fail the test.
  felande.steg = [](IndataPost&) { throw plat::ConvertError("steg"); };
  felande.felPoster = []() -> std::vector<FelPost> {
    ADD_FAILURE() << "error records asked for";
    return {};
  };
  EXPECT_THROW(fil.RaknaOm(felande), plat::ConvertError);
  EXPECT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);
  EXPECT_EQ(Innehall(fil.FilNamn<FelPost>()), felFore);

  // A read-only error file makes its write fail; root ignores the mode, so the check runs only
  // where writing is refused.
  fs::permissions(fil.FilNamn<FelPost>(), fs::perms::owner_read);
  if (::access(fil.FilNamn<FelPost>().c_str(), W_OK) != 0) {  // not when run as root
    // The room file is unchanged too, so the unwritable error file stops the whole pass.
    EXPECT_THROW(fil.RaknaOm(o), plat::IoError);
    EXPECT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);
    EXPECT_EQ(Innehall(fil.FilNamn<FelPost>()), felFore);
  }
  fs::permissions(fil.FilNamn<FelPost>(), fs::perms::owner_read | fs::perms::owner_write);

  // With the mode restored, the pass writes record 0, every room, and the two new error records in
  // place of the old one.
  fil.RaknaOm(o);
  EXPECT_EQ(fil.LasAllmant().TilloppTemp(), "70");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(fil.LasRum(n).Transmission(), "1");
  const std::vector<FelPost> fel = fil.LasAlla<FelPost>();
  ASSERT_EQ(fel.size(), 2u);
  EXPECT_EQ(fel[1].Nr(), 3);
  EXPECT_EQ(fs::status(fil.FilNamn<FelPost>()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The lock this program holds on its open project stays on the project file through every
// change that replaces the file whole.
TEST_F(ProjektFilTest, TheProgramsLockOnItsProjectOutlivesEveryReplace) {
  Skriv(5);
  // Take returns null when the lock cannot be had, and the child below relies on this.
  const std::unique_ptr<plat::FileLock> las = plat::FileLock::Take(fil.FilNamn<IndataPost>());
  ASSERT_TRUE(las);
  const struct {
    const char* namn;
    std::function<void()> andring;
  } fall[] = {
      {"pass", [&] { fil.RaknaOmAllaRum([](IndataPost& rum) { rum.SetTransmission("2"); }); }},
      {"room inserted", [&] { fil.OppnaPlatsEfter(2, Rum(0)); }},
      {"room deleted", [&] { fil.TaBortRum(3); }},
  };
  for (const auto& f : fall) {
    SCOPED_TRACE(f.namn);
    f.andring();
    // After each change, the lock is still on the file that now holds the project name.
    EXPECT_TRUE(las->Holds(fil.FilNamn<IndataPost>()));
    const pid_t annat = ::fork();
    // The child is another process trying the same lock; _exit skips the exit handlers and stream
    // flushes inherited from the test process, and status 1 means its Take failed.
    if (annat == 0) ::_exit(plat::FileLock::Take(fil.FilNamn<IndataPost>()) ? 0 : 1);
    int status = 0;
    ::waitpid(annat, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << "another program got the lock";
  }
}

TEST_F(ProjektFilTest, AProjectWithoutRoomsOrFileGivesThePassNothing) {
  // The project holds record 0 only: the step is not called, and the file stays one record long.
  fil.Skapa<IndataPost>();
  fil.SkrivAllmant(IndataPost());
  int steg = 0;
  fil.RaknaOmAllaRum([&](IndataPost&) { ++steg; });
  EXPECT_EQ(steg, 0);
  EXPECT_EQ(fs::file_size(fil.FilNamn<IndataPost>()), IndataPost::kSize);

  const ProjektFil saknas(dir.File("saknas"));
  // A missing file is an error, calls no step, and is not created by the pass.
  EXPECT_THROW(saknas.RaknaOmAllaRum([&](IndataPost&) { ++steg; }), plat::IoError);
  EXPECT_EQ(steg, 0);
  EXPECT_FALSE(saknas.Finns<IndataPost>());
}

// The room numbers the file holds in order, by the names the rooms were written with.
std::vector<int> Ordning(const ProjektFil& fil) {
  // This works because every room's name starts with its number, and the inserted room's name
  // starts with 0.
  std::vector<int> rum;
  for (std::int64_t n = 1; n <= fil.AntalRum(); ++n)
    rum.push_back(std::stoi(fil.LasRum(n).Rumsnamn()));
  return rum;
}

std::vector<int> Fran(int forsta, int sista) {
  std::vector<int> rum;
  for (int n = forsta; n <= sista; ++n) rum.push_back(n);
  return rum;
}

std::vector<int> Plus(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ProjektFilTest, ARoomAddedAfterARoomTakesItsPlaceAndTheLaterRoomsMoveUp) {
  const int manga = 2 * static_cast<int>(ProjektFil::kBlockPoster) + 5;  // blocks end mid-file
  struct Fall {
    int antal;
    int efter;
    std::vector<int> rum;
  };
  // The new room is room 0 by its name.
  const Fall fall[] = {
      {5, 3, {1, 2, 3, 0, 4, 5}},
      {5, 5, {1, 2, 3, 4, 5, 0}},
      {1, 0, {0, 1}},
      {manga, 1, Plus(Plus(Fran(1, 1), {0}), Fran(2, manga))},
      {manga, 70, Plus(Plus(Fran(1, 70), {0}), Fran(71, manga))},
  };
  // Each case writes a fresh project; inserting after room 0 makes the new room the first while
  // record 0 stays, and inserting after the last room appends.
  for (const Fall& f : fall) {
    SCOPED_TRACE(testing::Message() << f.antal << " rooms, after " << f.efter);
    Skriv(f.antal);
    fil.OppnaPlatsEfter(f.efter, Rum(0));
    EXPECT_EQ(fil.AntalRum(), f.antal + 1);
    EXPECT_EQ(Ordning(fil), f.rum);
    // The new room sits at efter + 1, byte for byte as given.
    EXPECT_TRUE(std::ranges::equal(fil.LasRum(f.efter + 1).Bytes(), Rum(0).Bytes()));
    // Record 0 stays in place through the insert.
    EXPECT_EQ(fil.LasAllmant().Version(), "1");
  }
}

TEST_F(ProjektFilTest, DeletingARoomMovesTheLaterRoomsDownAndCutsTheFile) {
  const int manga = 2 * static_cast<int>(ProjektFil::kBlockPoster) + 5;
  struct Fall {
    int antal;
    int rum;
    std::vector<int> kvar;
  };
  const Fall fall[] = {
      {5, 2, {1, 3, 4, 5}},
      {5, 5, {1, 2, 3, 4}},
      {1, 1, {}},
      {manga, 1, Fran(2, manga)},
      {manga, 64, Plus(Fran(1, 63), Fran(65, manga))},
  };
  for (const Fall& f : fall) {
    SCOPED_TRACE(testing::Message() << "room " << f.rum << " of " << f.antal);
    Skriv(f.antal);
    // The cases delete the first, a middle and the last room, the only room, and rooms of a file
    // whose block ends fall mid-file.
    fil.TaBortRum(f.rum);
    EXPECT_EQ(Ordning(fil), f.kvar);
    // antal + 1 records less one: deleting from 5 rooms leaves a file of 5 records, record 0 and 4
    // rooms.
    EXPECT_EQ(fs::file_size(fil.FilNamn<IndataPost>()), f.antal * IndataPost::kSize);
    EXPECT_EQ(fil.LasAllmant().Version(), "1");
  }
}

TEST_F(ProjektFilTest, EveryRoomIsShownInFileOrder) {
  for (const int antal : {0, 3, static_cast<int>(ProjektFil::kBlockPoster) + 1}) {
    // Zero rooms show nothing, and kBlockPoster + 1 rooms cross one block end.
    Skriv(antal);
    std::vector<int> sedda;
    // The copy overload passes each room with its number, which matches the number in its name.
    fil.LasVarjeRum([&](std::int64_t n, const IndataPost& rum) {
      EXPECT_EQ(std::stoi(rum.Rumsnamn()), n);
      sedda.push_back(static_cast<int>(n));
    });
    EXPECT_EQ(sedda, Fran(1, antal));

    std::vector<int> visade;
    // The view overload gives the raw Windows-1252 name bytes; once converted, they equal the name
    // that a full read decodes.
    fil.LasVarjeRum([&](std::int64_t n, project::IndataVy rum) {
      EXPECT_EQ(plat::Cp1252ToUtf8(rum.RumsnamnBytes()), fil.LasRum(n).Rumsnamn());
      visade.push_back(static_cast<int>(n));
    });
    EXPECT_EQ(visade, Fran(1, antal));
  }
  EXPECT_THROW(ProjektFil(dir.File("saknas")).LasVarjeRum([](std::int64_t, const IndataPost&) {}),
               plat::IoError);
  EXPECT_THROW(ProjektFil(dir.File("saknas")).LasVarjeRum([](std::int64_t, project::IndataVy) {}),
               plat::IoError);
}

TEST_F(ProjektFilTest, APartOfTheRoomsIsShownAloneInFileOrder) {
  constexpr int kAntal = static_cast<int>(ProjektFil::kBlockPoster) * 2 + 5;
  Skriv(kAntal);
  struct Fall {
    std::int64_t forsta, slut;
  };
  // slut is one past the last room shown: the cases are the whole file, two rooms, an empty part,
  // a middle stretch and the last room alone.
  for (const Fall f : {Fall{1, kAntal + 1}, Fall{2, 3}, Fall{7, 7}, Fall{60, 130},
                       Fall{kAntal, kAntal + 1}}) {
    std::vector<int> visade;
    fil.LasRummen(f.forsta, f.slut, [&](std::int64_t n, project::IndataVy rum) {
      EXPECT_EQ(plat::Cp1252ToUtf8(rum.RumsnamnBytes()), Rum(static_cast<int>(n)).Rumsnamn());
      visade.push_back(static_cast<int>(n));
    });
    EXPECT_EQ(visade, Fran(static_cast<int>(f.forsta), static_cast<int>(f.slut) - 1)) << f.forsta;
  }
  const auto ingen = [](std::int64_t, project::IndataVy) {};
  // Record 0 is no room, and a part cannot end before it begins.
  EXPECT_THROW(fil.LasRummen(0, 3, ingen), std::invalid_argument);
  EXPECT_THROW(fil.LasRummen(5, 4, ingen), std::invalid_argument);
  // A part reaching beyond the file's end is an error of the file; the block that could not
  // be read whole shows none of its rooms.
  int sedda = 0;
  // Rooms kAntal - 1 to kAntal + 1 are asked for, and only the last of them does not exist.
  EXPECT_THROW(
      fil.LasRummen(kAntal - 1, kAntal + 2, [&](std::int64_t, project::IndataVy) { ++sedda; }),
      plat::IoError);
  EXPECT_EQ(sedda, 0);
  EXPECT_THROW(ProjektFil(dir.File("saknas")).LasRummen(1, 2, ingen), plat::IoError);
}

TEST_F(ProjektFilTest, MovingRoomsRefusesRecordZeroAndAFileItCannotWrite) {
  Skriv(3);
  // Record 0 and a room past the last are argument errors, and so is inserting after room 4 of 3,
  // whereas inserting after room 3 would append.
  EXPECT_THROW(fil.TaBortRum(0), std::invalid_argument);
  EXPECT_THROW(fil.TaBortRum(4), std::invalid_argument);
  EXPECT_THROW(fil.OppnaPlatsEfter(4, Rum(0)), std::invalid_argument);
  const std::vector<std::uint8_t> fore = Innehall(fil.FilNamn<IndataPost>());
  // The file is made read-only; root could still write, so the errors are expected only when
  // access refuses writing.
  fs::permissions(fil.FilNamn<IndataPost>(), fs::perms::owner_read);
  if (::access(fil.FilNamn<IndataPost>().c_str(), W_OK) != 0) {  // not when run as root
    EXPECT_THROW(fil.OppnaPlatsEfter(1, Rum(0)), plat::IoError);
    EXPECT_THROW(fil.TaBortRum(1), plat::IoError);
  }
  EXPECT_EQ(Innehall(fil.FilNamn<IndataPost>()), fore);
  const std::size_t oppna = OpenDescriptors();
  // A missing file throws without leaving a descriptor open.
  EXPECT_THROW(ProjektFil(dir.File("saknas")).TaBortRum(1), plat::IoError);
  EXPECT_EQ(OpenDescriptors(), oppna);
}

}  // namespace
}  // namespace project
