#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/scripted_backend.h"
#include "projekt_fil.h"
#include "rums_fil.h"
#include "support/temp_dir.h"

using plat::MsgIcon;

namespace {

namespace fs = std::filesystem;

// The user file read and written as the sibling program does: records of 277 bytes, a name of
// up to 20 characters after its length byte, then a directory of up to 255; Windows-1252.
struct Anvandare {
  std::string namn;
  std::string katalog;
  bool operator==(const Anvandare&) const = default;
};
using Lista = std::vector<Anvandare>;

void PrintTo(const Anvandare& a, std::ostream* os) {
  *os << '{' << a.namn << ", " << a.katalog << '}';
}

Lista LasLista(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string b{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(b.size() % 277, 0u);
  Lista lista;
  for (std::size_t at = 0; at + 277 <= b.size(); at += 277) {
    const auto langd = [&](std::size_t off, std::size_t kapacitet) {
      return std::min<std::size_t>(static_cast<unsigned char>(b[at + off]), kapacitet);
    };
    lista.push_back({b.substr(at + 1, langd(0, 20)), b.substr(at + 22, langd(21, 255))});
  }
  return lista;
}

void SkrivLista(const std::string& path, const Lista& lista) {
  std::ofstream out(path, std::ios::binary);
  for (const Anvandare& a : lista) {
    std::string post(277, '\x7F');  // the bytes after a text's length carry no meaning
    post[0] = static_cast<char>(a.namn.size());
    post.replace(1, a.namn.size(), a.namn);
    post[21] = static_cast<char>(a.katalog.size());
    post.replace(22, a.katalog.size(), a.katalog);
    out << post;
  }
}

// The program started on a user file written beforehand, and a directory for projects.
struct AnvandarLista : ::testing::Test {
  void Starta(const Lista& lista) {
    fore = lista;
    SkrivLista(Fil(), lista);
    backend.executablePath = dir.File("kalorvik");
    program = std::make_unique<Program>(backend);
    program->Start({});
  }
  std::string Fil() const { return dir.File("Custom.kui"); }
  TForm1& f() { return program->Form1(); }

  void Skriv(const std::string& namn) { f().UserComboBox.UserSetText(namn); }
  // Picking a name runs the open dialog, where the user chooses `projekt` or cancels.
  void Valj(const std::string& namn, const std::string& projekt = "") {
    if (!projekt.empty()) Oppna(projekt);
    const auto& items = f().UserComboBox.Items();
    const auto it = std::find(items.begin(), items.end(), namn);
    ASSERT_NE(it, items.end()) << namn;
    f().UserComboBox.UserPick(static_cast<int>(it - items.begin()));
  }
  // The next open dialog chooses `projekt` (a new project is made when it does not exist).
  void Oppna(const std::string& projekt) {
    backend.fileDialogs.push_back([projekt](plat::FileDialog& d) {
      d.fileName = projekt;
      return true;
    });
  }

  TempDir dir;
  TempDir projekt;
  Lista fore;
  plat::ScriptedBackend backend;
  std::unique_ptr<Program> program;
};

const Lista kTre{{"", ""}, {"Anna", ""}, {"Bo", "/srv/bo"}};

TEST_F(AnvandarLista, ANewNameIsAppendedWithTheOpenProjectsDirectory) {
  Starta(kTre);
  EXPECT_EQ(f().UserComboBox.Items(), (std::vector<std::string>{"", "Anna", "Bo"}));
  Skriv("Cecilia");
  f().NyAnvButton.UserClick();
  Lista vantad = fore;
  vantad.push_back({"Cecilia", ""});
  EXPECT_EQ(LasLista(Fil()), vantad);
  Oppna(projekt.File("hus.kdi"));
  f().OpenButton.UserClick();
  // The opening stored the new project's directory for the name shown.
  vantad.back().katalog = projekt.Path().string();
  EXPECT_EQ(LasLista(Fil()), vantad);
  Skriv("Dag Danielsson-Dahlberg");
  f().NyAnvButton.UserClick();
  vantad.push_back({"Dag Danielsson-Dahlb", projekt.Path().string()});
  EXPECT_EQ(LasLista(Fil()), vantad);
  EXPECT_EQ(f().UserComboBox.Items(),
            (std::vector<std::string>{"", "Anna", "Bo", "Cecilia", "Dag Danielsson-Dahlb"}));
  EXPECT_TRUE(backend.messages.empty()) << backend.LastMessage();
}

TEST_F(AnvandarLista, AnEmptyNameOrOneThatDiffersOnlyInAToZIsRefused) {
  Starta({{"", ""}, {"Anna", ""}, {"\xC5sa", ""}});  // Åsa
  struct Fall {
    std::string namn;
    std::string meddelande;
  };
  for (const Fall& c : {Fall{"", "Skriv in användarnamn först"},
                        Fall{"anna", "Användare med detta namn finns redan"},
                        Fall{"ANNA", "Användare med detta namn finns redan"},
                        Fall{"\xC3\x85SA", "Användare med detta namn finns redan"}}) {  // ÅSA
    SCOPED_TRACE(c.namn);
    Skriv(c.namn);
    const int pip = backend.beeps;
    f().NyAnvButton.UserClick();
    EXPECT_EQ(backend.LastMessage(), c.meddelande);
    EXPECT_EQ(backend.messages.back().icon, MsgIcon::None);
    EXPECT_EQ(backend.beeps, pip + 1);
  }
  EXPECT_EQ(LasLista(Fil()), fore);
  // Å and å are no letters from A to Z: åsa is another name than Åsa.
  Skriv("\xC3\xA5sa");
  f().NyAnvButton.UserClick();
  Lista vantad = fore;
  vantad.push_back({"\xE5sa", ""});
  EXPECT_EQ(LasLista(Fil()), vantad);
}

TEST_F(AnvandarLista, PickingANameStartsTheOpenDialogInItsLastDirectory) {
  Starta({{"", ""}, {"Anna", ""}, {"Anna", "/srv/anna"}, {"Bo", "/srv/bo"}});
  struct Fall {
    std::string namn;
    std::string katalog;
  };
  for (const Fall& c :
       {Fall{"Bo", "/srv/bo"}, Fall{"Anna", "/srv/anna"}, Fall{"", dir.Path().string()}}) {
    SCOPED_TRACE(c.namn);
    const std::size_t visade = backend.fileDialogsShown.size();
    f().OpenDialog1.fileName = "gammal";
    Valj(c.namn);
    EXPECT_EQ(f().OpenDialog1.initialDir, c.katalog);
    // The empty name opens nothing.
    ASSERT_EQ(backend.fileDialogsShown.size(), visade + (c.namn.empty() ? 0 : 1));
    if (c.namn.empty()) continue;
    EXPECT_EQ(backend.fileDialogsShown.back().initialDir, c.katalog);
    EXPECT_EQ(backend.fileDialogsShown.back().fileName, "");
    EXPECT_EQ(backend.fileDialogsShown.back().title, "Öppna");
  }
}

TEST_F(AnvandarLista, OpeningCreatingAndSavingAsStoreTheProjectsDirectoryForTheNameShown) {
  Starta({{"", ""}, {"Anna", ""}, {"Anna", "/srv/anna"}, {"Bo", "/srv/bo"}});
  fs::create_directories(projekt.File("a"));
  fs::create_directories(projekt.File("b"));
  // Picked and created: the first record of the name gets the directory.
  Valj("Anna", projekt.File("a/hus.kdi"));
  Lista vantad = fore;
  vantad[1].katalog = projekt.File("a");
  EXPECT_EQ(LasLista(Fil()), vantad);
  // Saved as under another directory.
  backend.fileDialogs.push_back([this](plat::FileDialog& d) {
    d.fileName = projekt.File("b/kopia.kdi");
    return true;
  });
  f().SaveAsButton.UserClick();
  vantad[1].katalog = projekt.File("b");
  EXPECT_EQ(LasLista(Fil()), vantad);
  // A name typed that is not registered, though one differing in case is, stores nothing.
  Skriv("anna");
  Oppna(projekt.File("a/hus.kdi"));
  f().OpenButton.UserClick();
  EXPECT_EQ(f().Projekt.ProjektFilNamn, projekt.File("a/hus"));
  EXPECT_EQ(LasLista(Fil()), vantad);
  EXPECT_TRUE(backend.messages.empty()) << backend.LastMessage();
}

TEST_F(AnvandarLista, ADoubleClickShowsTheLastDirectory) {
  Starta(kTre);
  struct Fall {
    std::string namn;
    std::string meddelande;
  };
  for (const Fall& c :
       {Fall{"Bo", "Senast använda bibliotek är\r/srv/bo"},
        Fall{"Anna", "Senast använda bibliotek är\r"}, Fall{"anna", ""}, Fall{"", ""}}) {
    SCOPED_TRACE(c.namn);
    backend.messages.clear();
    Skriv(c.namn);
    f().UserComboBox.UserDblClick();
    EXPECT_EQ(backend.LastMessage(), c.meddelande);
  }
}

TEST_F(AnvandarLista, ADirectoryTheRecordCannotHoldWholeIsStoredAsTheNearestOneAboveThatFits) {
  Starta(kTre);
  fs::path djup = projekt.Path();
  for (int i = 0; djup.string().size() <= 300; ++i) djup /= std::string(60, 'a' + i);
  fs::create_directories(djup);
  Oppna((djup / "hus.kdi").string());
  f().OpenButton.UserClick();
  Skriv("Bo");
  f().NyAnvButton.UserClick();  // refused: the name exists
  Skriv("Cecilia");
  f().NyAnvButton.UserClick();
  const std::string lagrad = LasLista(Fil()).back().katalog;
  EXPECT_LE(lagrad.size(), 255u);
  EXPECT_GT(lagrad.size(), 255u - 62);
  EXPECT_TRUE(fs::is_directory(lagrad));
  EXPECT_EQ(djup.string().rfind(lagrad + "/", 0), 0u) << lagrad;
}

TEST_F(AnvandarLista, AUserFileGoneAfterStartIsReportedAndNothingElseChanges) {
  Starta(kTre);
  fs::remove(Fil());
  Skriv("Cecilia");
  f().NyAnvButton.UserClick();
  EXPECT_EQ(backend.messages.back().icon, MsgIcon::Error);
  EXPECT_EQ(backend.LastMessage().rfind("In/ut-fel: ", 0), 0u);
  EXPECT_EQ(f().UserComboBox.ItemCount(), 3);
  EXPECT_EQ(f().UserComboBox.Text(), "Cecilia");
  // Opening a project still works; the failing store is reported on its own.
  Oppna(projekt.File("hus.kdi"));
  f().OpenButton.UserClick();
  EXPECT_TRUE(f().Projekt.FilOppen);
  EXPECT_FALSE(fs::exists(Fil()));
}

}  // namespace
