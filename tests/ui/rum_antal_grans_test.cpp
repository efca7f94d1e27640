// "&NYTT RUM" at the most rooms a project holds, on projects that are that large.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "projekt_fil.h"
#include "rums_fil.h"
#include "sidor.h"
#include "support/started_program.h"
#include "support/temp_dir.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

using projekt_fil::Bytes;
using projekt_fil::Get;
using projekt_fil::kPost;
using namespace rums_fil;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxRum = 32767;

// Record 0 under infiltration method 0, which asks a room for no sizes.
Bytes AllmantUtanInfiltration() {
  Bytes allmant = Allmant();
  projekt_fil::Put(allmant, projekt_fil::kInfiltrationTyp, "0");
  return allmant;
}

// A project of `antal` rooms, written cheaply: room 1 and the last are named by their
// numbers, the rooms between are the zeros of a file that skipped them. Open on its room page.
struct StortProjekt {
  explicit StortProjekt(std::size_t antal) : path(dir.File("stort.kdi")) {
    {
      std::ofstream fil(path, std::ios::binary);
      for (const auto& [n, post] : {std::pair{std::size_t{0}, AllmantUtanInfiltration()},
                                    std::pair{std::size_t{1}, EnkeltRum("1")},
                                    std::pair{antal, EnkeltRum(std::to_string(antal))}}) {
        fil.seekp(static_cast<std::streamoff>(n * kPost));
        fil.write(reinterpret_cast<const char*>(post.data()), kPost);
      }
    }
    p.backend.fileDialogs.push_back([this](plat::FileDialog& d) {
      d.fileName = path;
      return true;
    });
    f().OpenButton.UserClick();
    EXPECT_TRUE(f().PageControl1.UserSelectPage(sidor::kIndata));
  }
  TForm1& f() { return p.Form1(); }
  plat::ScriptedBackend& backend() { return p.backend; }

  // The name stored as room n, read without reading the whole file.
  std::string Namn(std::size_t n) const {
    std::ifstream fil(path, std::ios::binary);
    Bytes post(kPost);
    fil.seekg(static_cast<std::streamoff>(n * kPost));
    fil.read(reinterpret_cast<char*>(post.data()), kPost);
    return Get(post, 0, projekt_fil::kRumsnamn);
  }
  std::size_t Storlek() const { return fs::file_size(path); }

  TempDir dir;
  std::string path;
  StartedProgram p;
};

TEST(RumAntalGrans, NyttRumAddsNothingToAProjectOfTheMostRooms) {
  const std::string gransen = "Ett projekt rymmer högst 32767 rum.\rInget nytt rum har lagts till.";
  struct Fall {
    std::size_t antal;
    const char* visat;  // reached through the room search
    bool laggsTill;
  };
  for (const Fall& c : {Fall{kMaxRum - 1, "32766", true}, Fall{kMaxRum, "32767", false},
                        Fall{kMaxRum, "1", false}}) {
    SCOPED_TRACE(std::to_string(c.antal) + " rooms, room " + c.visat + " shown");
    StortProjekt o(c.antal);
    TForm1& f = o.f();
    o.backend().modalScripts.push_back([&c](plat::Form& form) {
      static_cast<TStrakDlg&>(form).StrackNr.UserSetText(c.visat);
      return plat::ModalResult::Ok;
    });
    f.SoekSpeedButton.UserClick();
    ASSERT_EQ(f.Nummer.Text(), c.visat);
    o.backend().messages.clear();
    const std::size_t fore = o.Storlek();

    // Answers the question of a room after the one shown: after it.
    o.backend().answers.push_back(plat::Answer::No);
    f.NyttRumSpeedButton.UserClick();
    if (c.laggsTill) {
      EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
      EXPECT_EQ(f.Nummer.Text(), "32767");
      EXPECT_TRUE(f.Projekt.RumNytt);
      f.Rumsnamn.UserSetText("Sist");
      f.SpinButton1.UserDown();
      EXPECT_EQ(o.Namn(kMaxRum), "Sist");
      EXPECT_EQ(o.Storlek(), fore + kPost);
      continue;
    }
    EXPECT_EQ(o.backend().messages.size(), 1u);
    EXPECT_EQ(o.backend().LastMessage(), gransen);
    EXPECT_EQ(f.Nummer.Text(), c.visat);
    EXPECT_EQ(f.Rumsnamn.Text(), c.visat);
    EXPECT_FALSE(f.Projekt.RumNytt);
    f.SpinButton1.UserDown();
    EXPECT_EQ(o.Storlek(), fore);
    EXPECT_EQ(o.Namn(1), "1");
    EXPECT_EQ(o.Namn(kMaxRum), "32767");
  }
}

}  // namespace
