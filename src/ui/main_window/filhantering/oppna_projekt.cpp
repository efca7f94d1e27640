// Opening and creating a project: the open dialog, the version check, the error file, the
// controls that need an open project, and the clearing of the previous project's views.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "ui/main_window/main_window.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using plat::RecordFile;
using project::IndataPost;

namespace {

constexpr std::size_t kFelPostSize = 79;

// Only the last extension of the file name itself goes: a point in a directory name or a
// second extension stays, since a project's name may hold a point.
std::string UtanFiltillagg(const std::string& path) {
  return std::filesystem::path(path).replace_extension().string();
}

std::string Katalog(const std::string& path) {
  return std::filesystem::path(path).parent_path().string();
}

// A project file without a complete record 0 can never be opened; one that a failed
// creation leaves behind is removed so it does not linger as a broken project.
void TaBortOfullstandig(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size < IndataPost::kSize) std::filesystem::remove(path, ec);
}

void Tom(plat::StringGrid& grid, int fromRow) {
  for (int row = fromRow; row < grid.RowCount(); ++row)
    for (int col = 0; col < grid.ColCount(); ++col) grid.SetCell(col, row, "");
}

}  // namespace

int TForm1::ProgramVersion() const {
  return static_cast<int>(plat::Trunc(plat::StrToFloat(DecimalFormat(kVersion), Separator())));
}

void TForm1::OpenButtonClick() {
  if (!SparaTest()) return;
  OpenDialog1.kind = plat::FileDialog::Kind::Open;
  OpenDialog1.title = "Öppna";
  OpenDialog1.createPrompt = true;
  OpenDialog1.overwritePrompt = true;
  OpenDialog1.filter = "Indata filer (*.kdi)|*.kdi|Alla filer (*.*)|*.*";
  // A chosen user's last directory was set by the user list and stays.
  if (UserComboBox.Text().empty())
    OpenDialog1.initialDir =
        Projekt.ProjektFilNamn.empty() ? Projekt.ProgramKatalog : Katalog(Projekt.ProjektFilNamn);
  if (Owner().ExecuteFileDialog(OpenDialog1)) {
    Projekt.ProjektFilNamn = OpenDialog1.fileName;
    FilValKontroll();
  }
  PageControl1Change();
}

void TForm1::FilValKontroll() {
  std::string skapad;  // the project file this opening creates
  try {
    Projekt.FilOppen = true;
    Projekt.NyFil = false;
    Projekt.DataSparad = false;
    NollStaellIndata();
    kWhYear.SetLine(0, "");
    kWhYear.SetLine(1, "");
    CheckBox1.SetChecked(false);
    ResetDialog();
    Projekt.ProjektFilNamn = UtanFiltillagg(Projekt.ProjektFilNamn);

    if (!RecordFile::Exists(IndataFilNamn())) {
      skapad = IndataFilNamn();
      NyttProjekt();
    } else {
      BefintligtProjekt();
      if (Projekt.FilVersion != ProgramVersion()) {
        VersionNekad();
        return;
      }
    }
    ProjektOppet();
  } catch (const plat::PlatformError&) {
    // Whatever this opening got to, none of it may be taken for an open project: otherwise a
    // later save would write the previous project's page into this file.
    IngetProjekt();
    if (!skapad.empty()) TaBortOfullstandig(skapad);
    throw;
  }
  // The project is open by now; a user file that cannot be written is reported on its own.
  if (!UserComboBox.Text().empty()) Owner().Dispatch([this] { UserInfoUpDate(); });
}

void TForm1::NyttProjekt() {
  Projekt.FilTom = true;
  if (!StringGrid3.Cell(0, 2).empty()) {
    Owner().Beep();
    const Answer svar = Owner().MessageDlg(
        "Skall byggdelars data i \rAllmänna indata behållas \rför denna nya fil " +
            Projekt.ProjektFilNamn + "?",
        MsgIcon::Information, MsgButtons::YesNo);
    if (svar == Answer::No) NollStaellAllmData();
  }
  Projekt.NyFil = true;
  RecordFile(IndataFilNamn(), IndataPost::kSize).Create();
  // Room to type 28 parts, but never fewer rows than the parts kept from the table shown.
  StringGrid3.SetRowCount(std::max(30, StringGrid3.RowCount()));
  Datum.SetText(Owner().GetLocale().FormatShortDate(Owner().GetBackend().Today()));
  Projekt.BefInfiltrationTyp = InfiltrationRadioGroup.ItemIndex();
  SparaAllmIndata();
  RevDatum.SetText("");
  Nummer.SetText("1");
  StringGrid1.SetRowCount(30);
  SparaTransData();
  Projekt.FilTom = true;
  Projekt.RumNytt = true;
}

void TForm1::BefintligtProjekt() {
  Projekt.FilTom = false;
  Projekt.RumNytt = false;
  NollStaellAllmData();
  std::int64_t poster = 0;
  {
    RecordFile fil(IndataFilNamn(), IndataPost::kSize);
    fil.OpenReadOnly();
    poster = fil.Size();
  }
  // A file of record 0 alone has no room yet: room 1 is the one its first save appends.
  Nummer.SetText(plat::IntToStr(poster > 1 ? poster - 1 : 1));
  HamtaAllmIndata();
}

void TForm1::VersionNekad() {
  Owner().Beep();
  Owner().MessageDlg("Filen är skapad av programversion " + plat::IntToStr(Projekt.FilVersion) +
                         ".x. Konvertering till denna programversion " + kVersion +
                         " behövs. Använd medföljande konverteringsprogram. Se manual",
                     MsgIcon::Information, MsgButtons::Ok);
  IngetProjekt();
}

void TForm1::IngetProjekt() {
  Projekt.FilOppen = false;
  AktiveraProjektKontroller(false);
  NollStaellIndata();
  NollStaellAllmData();
  Projekt.ProjektFilNamn.clear();
  VisaFilNamn.SetCaption("");
  Projekt.NyFil = false;
  Projekt.FilTom = false;
  Projekt.RumNytt = false;
  Projekt.DataSparad = false;
  Projekt.DataChanges = false;
}

void TForm1::ProjektOppet() {
  AktiveraProjektKontroller(true);
  RecordFile fel(Projekt.ProjektFilNamn + ".kf", kFelPostSize);
  bool felFil = true;
  try {
    fel.Open();
  } catch (const plat::IoError&) {
    felFil = false;
  }
  if (felFil) {
    if (fel.Size() > 0) {
      fel.Close();
      VisaFel();
      PageControl1.SetActivePage(&TabSheet5);
    } else {
      fel.Create();
      fel.Close();
    }
  }
  VisaFilNamn.SetCaption(Projekt.ProjektFilNamn);
}

void TForm1::AktiveraProjektKontroller(bool on) {
  for (plat::Control* c : std::initializer_list<plat::Control*>{
           &Panel2, &KopieraSpeedButton, &RaderaSpeedButton, &NyttRumSpeedButton, &SaveAsButton,
           &SaveAs1, &SoekFelSpeedButton, &Sk1})
    c->SetEnabled(on);
}

void TForm1::ResetDialog() {
  Tom(StringGrid6, 1);
  StringGrid6.SetRowCount(2);
  Tom(StringGrid2, 2);
  StringGrid2.SetRowCount(5);
  Tom(StringGrid9, 3);
  StringGrid9.SetRowCount(4);
  NyTempLuft.SetText("");
  NyUteTemp.SetText("");
  Datum.SetText("");
  RevDatum.SetText("");
}

void TForm1::NollStaellAllmData() {
  Tom(StringGrid3, 2);
  Tom(StringGrid4, 0);
}
