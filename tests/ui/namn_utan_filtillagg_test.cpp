// The file dialogs show projects without ".kdi", so a name typed or proposed that way names the
// project file: "Ny / Öppna" opens it without asking to create it, and "Radera Fil" takes the
// name that "Spara som" left in the dialog. A project's name may itself hold a point; a name
// with a wildcard names none.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "projekt_fil.h"
#include "rums_fil.h"
#include "support/started_program.h"

using plat::Answer;
using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// The user plays the next file dialog: types `namn`, or keeps the name proposed when it is
// empty, and confirms.
void SkrivIDialogen(plat::ScriptedBackend& backend, const std::string& namn) {
  backend.fileDialogs.push_back([namn](plat::FileDialog& d) {
    if (!namn.empty()) d.fileName = namn;
    return true;
  });
}

TEST(NamnUtanFiltillagg, NyOppnaOpensTheProjectTheNameWithoutItsExtensionNames) {
  struct Fall {
    const char* skrivet;
    const char* projekt;  // the project opened
  };
  for (const Fall& c :
       {Fall{"hus", "hus"}, Fall{"a.b", "a.b"}, Fall{"hus.kdi", "hus"}, Fall{"a.b.kdi", "a.b"}}) {
    SCOPED_TRACE(c.skrivet);
    StartedProgram p;
    Write(p.dir.File("hus.kdi"), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    Write(p.dir.File("a.b.kdi"),
          {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall"), rums_fil::EnkeltRum("2 Sovrum")});
    const Bytes hus = Read(p.dir.File("hus.kdi"));
    const Bytes ab = Read(p.dir.File("a.b.kdi"));
    TForm1& f = p.Form1();
    SkrivIDialogen(p.backend, p.dir.File(c.skrivet));
    f.OpenButton.UserClick();

    EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
    EXPECT_TRUE(f.Projekt.FilOppen);
    EXPECT_FALSE(f.Projekt.NyFil);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, p.dir.File(c.projekt));
    EXPECT_EQ(f.Nummer.Text(), std::string(c.projekt) == "hus" ? "1" : "2");
    EXPECT_FALSE(fs::exists(p.dir.File("a.kdi")));
    EXPECT_EQ(Read(p.dir.File("hus.kdi")), hus);
    EXPECT_EQ(Read(p.dir.File("a.b.kdi")), ab);
  }
}

TEST(NamnUtanFiltillagg, ANameOfNoFileStillCreatesItsProject) {
  StartedProgram p;
  SkrivIDialogen(p.backend, p.dir.File("ny"));
  p.Form1().OpenButton.UserClick();
  EXPECT_TRUE(p.Form1().Projekt.NyFil);
  EXPECT_EQ(p.Form1().Projekt.ProjektFilNamn, p.dir.File("ny"));
  EXPECT_TRUE(fs::exists(p.dir.File("ny.kdi")));
}

// The dialog stays open over a pattern until a name is typed or it is cancelled, so neither
// "Ny / Öppna" nor "Spara som" makes a project of one.
TEST(NamnUtanFiltillagg, APatternNamesNoProjectAndTheDialogWaitsForAName) {
  struct Fall {
    const char* what;
    plat::SpeedButton TForm1::*button;
    const char* namn;  // typed after the patterns; none: the dialog is cancelled
    const char* projekt;
  };
  const Fall fall[] = {
      {"Ny / Öppna", &TForm1::OpenButton, "annat", "annat"},
      {"Ny / Öppna cancelled", &TForm1::OpenButton, nullptr, "hus"},
      {"Spara som", &TForm1::SaveAsButton, "Kopia", "Kopia"},
      {"Spara som cancelled", &TForm1::SaveAsButton, nullptr, "hus"},
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.what);
    StartedProgram p;
    TForm1& f = p.Form1();
    for (const char* namn : {"hus.kdi", "annat.kdi"})
      Write(p.dir.File(namn), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    SkrivIDialogen(p.backend, p.dir.File("hus"));
    f.OpenButton.UserClick();
    ASSERT_EQ(f.Projekt.ProjektFilNamn, p.dir.File("hus"));
    p.backend.fileDialogsShown.clear();

    for (const char* monster : {"*", "*.kdi", "h?s"})
      SkrivIDialogen(p.backend, p.dir.File(monster));
    if (c.namn) SkrivIDialogen(p.backend, p.dir.File(c.namn));
    (f.*c.button).UserClick();
    EXPECT_EQ(p.backend.fileDialogsShown.size(), 4u);
    EXPECT_EQ(f.Projekt.ProjektFilNamn, p.dir.File(c.projekt));
    EXPECT_TRUE(p.backend.messages.empty()) << p.backend.LastMessage();
    for (const auto& entry : fs::directory_iterator(p.dir.Path()))
      EXPECT_EQ(entry.path().filename().string().find_first_of("*?"), std::string::npos)
          << entry.path();
  }
}

TEST(NamnUtanFiltillagg, RaderaFilTakesTheNameSparaSomProposes) {
  struct Fall {
    const char* skrivet;  // in the save dialog
    const char* kopia;    // the project it makes
  };
  for (const auto& [skrivet, kopia] : {Fall{"Kopia", "Kopia"}, Fall{"kv.1.kdi", "kv.1"}}) {
    SCOPED_TRACE(kopia);
    StartedProgram p;
    TForm1& f = p.Form1();
    Write(p.dir.File("hus.kdi"), {rums_fil::Allmant(), rums_fil::EnkeltRum("1 Hall")});
    SkrivIDialogen(p.backend, p.dir.File("hus.kdi"));
    f.OpenButton.UserClick();
    SkrivIDialogen(p.backend, p.dir.File(skrivet));
    f.SaveAsButton.UserClick();
    ASSERT_EQ(f.Projekt.ProjektFilNamn, p.dir.File(kopia));
    const std::string fil = p.dir.File(std::string(kopia) + ".kdi");
    ASSERT_TRUE(fs::exists(fil));
    EXPECT_EQ(f.OpenDialog1.fileName, p.dir.File(kopia));

    // Enter on the name proposed.
    SkrivIDialogen(p.backend, "");
    p.backend.answers.push_back(Answer::Yes);
    f.RaderaFilButton.UserClick();
    ASSERT_FALSE(p.backend.messages.empty());
    EXPECT_EQ(p.backend.LastMessage(), "Radera " + fil + "?");
    EXPECT_FALSE(fs::exists(fil));
    EXPECT_FALSE(f.Projekt.FilOppen);
    EXPECT_TRUE(fs::exists(p.dir.File("hus.kdi")));
  }
}

}  // namespace
