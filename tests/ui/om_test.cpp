// The about box, opened from the main window's help menu.
#include <gtest/gtest.h>

#include <string>

#include "support/started_program.h"

// The version caption is overwritten before opening, and the modal script reads it while the box
// is shown. This proves opening sets the caption again, and focus returns to Form1 afterwards.
TEST(AboutBox, ShowsTheVersionEachTimeItOpens) {
  StartedProgram p;
  TAboutBox& about = *p.program->Windows().AboutBox;
  about.Version.SetCaption("Version 2,x");
  std::string seen;
  p.backend.modalScripts.push_back([&](plat::Form& f) {
    seen = static_cast<TAboutBox&>(f).Version.Caption();
    return plat::ModalResult::Ok;
  });
  p.Form1().Om1.UserClick();
  EXPECT_EQ(seen, "Version 1,20");
  EXPECT_EQ(about.Caption(), "Om..");
  EXPECT_EQ(p.program->App().ActiveForm(), &p.Form1());
}
