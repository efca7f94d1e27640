// The room copy's "Öppna fil" dialog starts where the program's other file dialogs start: in
// the open project's directory, or the program's own without a project.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "oppet_projekt.h"
#include "support/started_program.h"
#include "ui/sok_och_kopiera/kop_rum.h"

namespace {

const plat::FileDialog& KopRumsFilDialog(StartedProgram& p) {
  TKopRum& k = *p.program->Windows().KopRum;
  EXPECT_TRUE(p.program->App().Dispatch([&] { k.Show(); }));
  k.OpenSpeedButton1.UserClick();
  return p.backend.fileDialogsShown.back();
}

TEST(KopRumFilDialog, StartsInTheOpenProjectsDirectory) {
  OppetProjekt o({projekt_fil::Allmant(), projekt_fil::Rum("1 Hall")});
  const plat::FileDialog& d = KopRumsFilDialog(*o.p);
  EXPECT_EQ(d.initialDir, o.dir.Path().string());
  EXPECT_NE(d.initialDir, o.p->dir.Path().string());
}

TEST(KopRumFilDialog, StartsInTheProgramDirectoryWithoutAProject) {
  StartedProgram p;
  EXPECT_EQ(KopRumsFilDialog(p).initialDir, p.dir.Path().string());
}

}  // namespace
