// The source of the room copy: choosing it, remembering it beside the open project, and
// listing its rooms.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/numbers.h"
#include "project/fil_version.h"
#include "ui/main_window/filhantering/projekt_namn.h"
#include "ui/main_window/main_window.h"
#include "ui/sok_och_kopiera/kop_rum.h"

using project::IndataPost;

project::ProjektFil TKopRum::KallFil() const {
  return project::ProjektFil(std::filesystem::path(KallFilNamn).replace_extension().string());
}

// Without an open project there is no place for the last-source file, and a path the file
// cannot hold whole is not remembered: the source is listed and nothing is written.
void TKopRum::OpenSpeedButton1Click() {
  OpenDialog1.kind = plat::FileDialog::Kind::Open;
  OpenDialog1.filter = kFilter;
  OpenDialog1.fileMustExist = true;
  OpenDialog1.pathMustExist = true;
  const TForm1& f = *windows_.Form1;
  // Sources lie beside the project as a rule, as do the files of the program's other dialogs.
  OpenDialog1.initialDir = f.Projekt.ProjektFilNamn.empty()
                               ? f.Projekt.ProgramKatalog
                               : projekt_namn::Katalog(f.Projekt.ProjektFilNamn);
  if (!Owner().ExecuteFileDialog(OpenDialog1)) return;
  KallFilNamn = OpenDialog1.fileName;
  if (f.Projekt.FilOppen && project::SenastFilPost::FilNamnRyms(KallFilNamn)) {
    senastBuf_.SetReserv2(0);
    senastBuf_.SetFilNamn(KallFilNamn);
    f.ProjektFilen().Skapa(std::vector<project::SenastFilPost>{senastBuf_});
  }
  HamtaNyKalla();
  FilNamn.SetCaption(KallFilNamn);
}

void TKopRum::HamtaNyKalla() {
  visadeNotiser_.clear();
  HamtaRumsData();
}

// The stamp is taken before the file is read, so a source that cannot be read is not tried
// again, nor its error repeated, until it changes.
void TKopRum::HamtaRumsData() {
  listadStampel_ = KallFil().Stampel();
  NollStaell();
  SammaTempSystem = true;
  antalRum_ = 0;
  IndataPost allmant;
  if (const std::optional<std::string> notis = LasKallansAllmanna(allmant)) {
    ListNotis(*notis);
    ValdRad = 0;
    return;
  }
  if (!SammaSystem(allmant)) {
    ListNotis(kTempNotis);
    SammaTempSystem = false;
  }
  FilNamn.SetCaption(KallFilNamn);

  const project::ProjektFil kalla = KallFil();
  StringGrid1.SetRowCount(1 + static_cast<int>(std::max<std::int64_t>(1, kalla.AntalRum())));
  kalla.LasVarjeRum([this](std::int64_t n, const IndataPost& rum) {
    StringGrid1.SetCell(kNamnKolumn, static_cast<int>(n), rum.Rumsnamn());
    antalRum_ = static_cast<int>(n);
  });
  // The row marked is the room a copy takes.
  if (ValdRad > antalRum_) ValdRad = 0;
  if (ValdRad > 0) StringGrid1.SetRow(ValdRad);
}

bool TKopRum::KallanAndrad() const {
  return listadStampel_ && KallFil().Stampel() != *listadStampel_;
}

void TKopRum::ListNotis(const std::string& text) {
  if (visadeNotiser_.insert(text).second) Owner().ShowMessage(text);
}

std::optional<std::string> TKopRum::LasKallansAllmanna(IndataPost& post) {
  const project::ProjektFil kalla = KallFil();
  post = kalla.LasAllmant();
  const std::int32_t version = project::FilVersion(post, kalla.FilNamn<IndataPost>());
  if (version == windows_.Form1->ProgramVersion()) return std::nullopt;
  return "Fil från programversion " + plat::IntToStr(version) + "\r" + " konvertering behövs";
}

// The room temperature is not compared: each room carries its own.
bool TKopRum::SammaSystem(const IndataPost& allmant) const {
  const TForm1& f = *windows_.Form1;
  return plat::StrToInt(allmant.TilloppTemp()) == f.TilloppTempSpinEdit.Value() &&
         plat::StrToInt(allmant.ReturTemp()) == f.ReturTempSpinEdit.Value();
}
