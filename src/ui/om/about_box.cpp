/*
 * Sets the about box up as a fixed-size dialog whose bordered panel stretches over the window
 * above the OK button.
 */
#include "ui/om/about_box.h"

TAboutBox::TAboutBox(plat::Application& app) : Form(app, "AboutBox", "Om..") {
  borderStyle = plat::BorderStyle::Dialog;
  clientWidth = 300;
  clientHeight = 200;
  layout = plat::LayoutKind::Vertical;
  Panel1.bevel = true;
  Panel1.layout = plat::LayoutKind::Vertical;
  Panel1.placement.stretch = 1;
  ProgramIcon.placement.fixedWidth = 65;
  ProgramIcon.placement.fixedHeight = 57;
  ProductName.SetFontBold(true);
  Comments.SetFontBold(true);
  // Pressing OK ends ShowModal with the Ok result, and as default button Enter does the same.
  OKButton.modalResult = plat::ModalResult::Ok;
  OKButton.isDefault = true;
  OKButton.placement.fixedWidth = 80;
  MoveFocus(&OKButton);
}
