// "Hämta" reads the very file the user chose in the open dialog: a copy under another
// extension beside its project, or a project named without its extension, point and all.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "oppet_projekt.h"
#include "projekt_fil.h"
#include "sidor.h"

using namespace projekt_fil;

namespace {

// Record 0 of a project whose one part is named `namn`.
Bytes ValdFilsDel(const std::string& namn) {
  Bytes p = Allmant();
  for (int k = 1; k <= 30; ++k) Put(p, Huvudyta(k), "");
  Put(p, Huvudyta(1), namn);
  return p;
}

TEST(HamtaValdFil, ThePartsComeFromTheFileChosenWhateverItsName) {
  struct Fall {
    const char* vald;       // typed in the dialog
    const char* forvantad;  // the part of the file that name names
  };
  const Fall fall[] = {
      {"kalla.bak", "Kopians del"},  // chosen under "Alla filer", beside "kalla.kdi"
      {"kalla.kdi", "Projektets del"},
      {"kalla", "Projektets del"},
      {"hus.v2", "Punktens del"},  // "hus.v2.kdi", not "hus.kdi"
  };
  for (const Fall& c : fall) {
    SCOPED_TRACE(c.vald);
    OppetProjekt o({projekt_fil::Allmant(), projekt_fil::Rum("1 Hall")});
    const std::filesystem::path kallor = o.dir.Path() / "kallor";
    std::filesystem::create_directory(kallor);
    Write((kallor / "kalla.kdi").string(), {ValdFilsDel("Projektets del")});
    Write((kallor / "kalla.bak").string(), {ValdFilsDel("Kopians del")});
    Write((kallor / "hus.v2.kdi").string(), {ValdFilsDel("Punktens del")});
    Write((kallor / "hus.kdi").string(), {ValdFilsDel("Fel hus")});
    TForm1& f = o.f();
    ASSERT_TRUE(f.PageControl1.UserSelectPage(sidor::kAllmanna));
    const std::string vald = (kallor / c.vald).string();
    o.backend().fileDialogs.push_back([vald](plat::FileDialog& d) {
      d.fileName = vald;
      return true;
    });
    f.HamtaByggDelar.UserClick();
    EXPECT_TRUE(o.backend().messages.empty()) << o.backend().LastMessage();
    EXPECT_EQ(f.StringGrid3.Cell(0, 2), c.forvantad);
  }
}

}  // namespace
