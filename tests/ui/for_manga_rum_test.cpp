// A file of more rooms than a project may hold (a damaged or foreign file, of many GB) is
// refused at opening on its size alone: nothing of it is read into memory, nothing written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "projekt_fil.h"
#include "rums_fil.h"
#include "support/started_program.h"

using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// A project of record 0 and room 1 made `size` bytes long without writing the rest: a sparse
// file, which costs the disk nothing.
void GorGles(const std::string& path, std::uintmax_t size) {
  Write(path, {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
  ::close(fd);
}

// The user opens `path` through "Ny / Öppna" while the project "hus" is open.
struct ForMangaRum : ::testing::Test {
  ForMangaRum() {
    Write(p.dir.File("hus.kdi"), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    Oppna(p.dir.File("hus.kdi"));
  }
  void Oppna(const std::string& path) {
    p.backend.fileDialogs.push_back([path](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    p.Form1().OpenButton.UserClick();
  }
  StartedProgram p;
};

std::string ForMangaRumNekad(const std::string& fil) {
  return "Filen " + fil +
         " rymmer fler rum än ett projekt kan ha, högst 32767.\rDen har inte öppnats.";
}

TEST_F(ForMangaRum, AFileOfManyGigabytesIsRefusedNamingItAndLeftAsItWas) {
  const std::string fil = p.dir.File("stor.kdi");
  const std::uintmax_t size = std::uintmax_t{20} << 30;
  GorGles(fil, size);
  const auto written = fs::last_write_time(fil);
  p.backend.messages.clear();
  Oppna(fil);

  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, ForMangaRumNekad(fil));
  EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Error);
  TForm1& f = p.Form1();
  EXPECT_FALSE(f.Projekt.FilOppen);
  EXPECT_EQ(f.Projekt.ProjektFilNamn, "");
  EXPECT_FALSE(f.SaveAsButton.Enabled());
  EXPECT_EQ(f.StringGrid2.RowCount(), 5);
  EXPECT_EQ(fs::file_size(fil), size);
  EXPECT_EQ(fs::last_write_time(fil), written);
  EXPECT_FALSE(fs::exists(p.dir.File("stor.kf")));
}

TEST_F(ForMangaRum, TheMostRoomsAProjectHoldsOpenOneMoreIsRefused) {
  struct Fall {
    std::uintmax_t poster;  // whole records, record 0 among them
    std::uintmax_t extra;   // bytes of a record cut short after them
    bool oppnas;
  };
  for (const Fall& c :
       {Fall{32768, 0, true}, Fall{32768, kPost - 1, true}, Fall{32769, 0, false}}) {
    SCOPED_TRACE(c.poster);
    const std::string fil = p.dir.File("grans.kdi");
    GorGles(fil, c.poster * kPost + c.extra);
    p.backend.messages.clear();
    Oppna(fil);
    EXPECT_EQ(p.Form1().Projekt.FilOppen, c.oppnas);
    if (c.oppnas) {
      EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
      EXPECT_EQ(p.Form1().Nummer.Text(), "32767");
    } else {
      EXPECT_EQ(p.backend.LastMessage(), ForMangaRumNekad(fil));
    }
    fs::remove(fil);
  }
}

}  // namespace
