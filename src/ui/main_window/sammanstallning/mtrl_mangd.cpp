// The material amounts on the summary page: ticking "&Mängd" counts the project's radiators
// into the material file and lists it; unticking hides the list.
#include "platform/application.h"
#include "platform/numbers.h"
#include "platform/utf8.h"
#include "project/mangd_post.h"
#include "project/mtrl_berakning.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/timglas.h"

void TForm1::CheckBox1Click() {
  if (CheckBox1.Checked()) {
    StringGrid8.SetVisible(true);
    plat::Application& app = Owner();
    const Timglas timglas(app);
    NollStaellMtrl();
    // The box is enabled only with a project open; without one there is nothing to count.
    if (Projekt.FilOppen) {
      project::BeraknaMtrlMangd(ProjektFilen(), Projekt.ProgramKatalog,
                                [&app](const std::string& text) {
                                  app.MessageDlg(text, plat::MsgIcon::None, plat::MsgButtons::Ok);
                                });
      VisaMtrlMangd();
    }
  } else {
    StringGrid8.SetVisible(false);
  }
  PrintHint();
}

void TForm1::NollStaellMtrl() { falt::TomFran(StringGrid8, StringGrid8.FixedRows()); }

void TForm1::VisaMtrlMangd() {
  StringGrid8.SetRowCount(2);
  const std::vector<project::MangdPost> poster = ProjektFilen().LasAlla<project::MangdPost>();
  if (poster.empty()) return;
  // The first record is the first catalogue's header item: its name heads the list.
  std::string grupp = poster.front().Fabrikat();
  StringGrid8.SetCell(0, 1, grupp);
  auto nyRad = [this](const std::string& material, const std::string& antal) {
    const int rad = StringGrid8.RowCount();
    StringGrid8.SetRowCount(rad + 1);
    StringGrid8.SetCell(0, rad, material);
    StringGrid8.SetCell(1, rad, antal);
  };
  for (std::size_t i = 1; i < poster.size(); ++i) {
    const project::MangdPost& post = poster[i];
    if (post.Mangd() <= 0) continue;
    if (post.Fabrikat() != grupp) {
      grupp = post.Fabrikat();
      nyRad(grupp, "");
    }
    nyRad(plat::Utf8Left("  " + post.Beteckning(), 32), plat::IntToStr(post.Mangd()));
  }
}

void TForm1::StringGrid8DrawCell(int ACol, int, const plat::CellDrawState&,
                                 plat::CellPaint& Paint) {
  if (ACol == 1) Paint.rightInset = 20;
}

void TForm1::StringGrid8DblClick() {
  StringGrid8.SetColor(StringGrid8.BackColor() != plat::colors::kAqua ? plat::colors::kAqua
                                                                      : plat::colors::kWindow);
}
