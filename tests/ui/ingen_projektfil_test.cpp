// A file that is no project of the program, such as a document renamed to ".kdi", is refused
// with a message that says so and names it, wherever the program reads a project the user
// chose: opening, fetching building parts, and the room copy's source.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "oppet_projekt.h"
#include "projekt_fil.h"
#include "sidor.h"
#include "support/started_program.h"
#include "ui/sok_och_kopiera/kop_rum.h"

using namespace projekt_fil;

namespace {

namespace fs = std::filesystem;

// The first bytes of a PDF and more than a record after them.
Bytes OmdopadPdf() {
  const std::string start = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\n";
  Bytes b(start.begin(), start.end());
  b.resize(3 * kPost, ' ');
  return b;
}

std::string IngenProjektfilNekad(const std::string& fil) {
  return "Filen " + fil + " är inte ett projekt för Kalorvik.\r'PDF-1' är inte ett giltigt heltal";
}

TEST(IngenProjektfil, OpeningRefusesItSayingSoAndChangesNothing) {
  StartedProgram p;
  const std::string fil = p.dir.File("rapport.kdi");
  WriteRaw(fil, OmdopadPdf());
  p.backend.fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  p.Form1().OpenButton.UserClick();

  ASSERT_EQ(p.backend.messages.size(), 1u);
  EXPECT_EQ(p.backend.messages[0].text, IngenProjektfilNekad(fil));
  EXPECT_EQ(p.backend.messages[0].icon, plat::MsgIcon::Error);
  EXPECT_FALSE(p.Form1().Projekt.FilOppen);
  EXPECT_EQ(Read(fil), OmdopadPdf());
  EXPECT_FALSE(fs::exists(p.dir.File("rapport.kf")));
}

TEST(IngenProjektfil, FetchingPartsFromItRefusesItAndKeepsThePartsShown) {
  OppetProjekt o({projekt_fil::Allmant(), projekt_fil::Rum("1 Hall")});
  const std::string fil = o.dir.File("rapport.pdf");
  WriteRaw(fil, OmdopadPdf());
  ASSERT_TRUE(o.f().PageControl1.UserSelectPage(sidor::kAllmanna));
  const std::string del = o.f().StringGrid3.Cell(0, 2);
  o.backend().fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  o.f().HamtaByggDelar.UserClick();
  EXPECT_EQ(o.backend().LastMessage(), IngenProjektfilNekad(fil));
  EXPECT_EQ(o.f().StringGrid3.Cell(0, 2), del);
}

TEST(IngenProjektfil, TheRoomCopyRefusesItAsASource) {
  OppetProjekt o({projekt_fil::Allmant(), projekt_fil::Rum("1 Hall")});
  const std::string fil = o.dir.File("rapport.kdi");
  WriteRaw(fil, OmdopadPdf());
  TKopRum& k = *o.p->program->Windows().KopRum;
  ASSERT_TRUE(o.Kor([&] { k.Show(); }));
  o.backend().fileDialogs.push_back([fil](plat::FileDialog& d) {
    d.fileName = fil;
    return true;
  });
  k.OpenSpeedButton1.UserClick();
  EXPECT_EQ(o.backend().LastMessage(), IngenProjektfilNekad(fil));
  EXPECT_EQ(k.StringGrid1.Cell(TKopRum::kNamnKolumn, 1), "");
  EXPECT_EQ(Read(fil), OmdopadPdf());
}

}  // namespace
