// Opening and creating a project: the open dialog, the version check, the error file, the
// controls that need an open project, and the clearing of the previous project's views.
#include <algorithm>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "project/fel_post.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/falt_hjalp.h"
#include "ui/main_window/filhantering/projekt_namn.h"
#include "ui/main_window/grids/andring_grid.h"
#include "ui/main_window/grids/byggdel_grid.h"
#include "ui/main_window/grids/byggdelsval_grid.h"
#include "ui/main_window/grids/fel_grid.h"
#include "ui/main_window/grids/summa_grid.h"
#include "ui/main_window/grids/yt_grid.h"
#include "ui/main_window/indata/rums_post.h"
#include "ui/main_window/main_window.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using project::IndataPost;
using projekt_namn::Katalog;
using projekt_namn::UtanFiltillagg;
using projekt_namn::UtanNamn;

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
  // A chosen user's last directory was set by the user list and stays. Without a project the
  // user's documents are the place to start: projects kept in the program's own directory
  // would go with the program when it is rebuilt or replaced.
  if (UserComboBox.Text().empty())
    OpenDialog1.initialDir = Projekt.ProjektFilNamn.empty() ? Owner().GetBackend().DocumentsPath()
                                                            : Katalog(Projekt.ProjektFilNamn);
  while (Owner().ExecuteFileDialog(OpenDialog1)) {
    // An empty file is no project: the dialog's question before a name that does not exist is
    // asked for it too, and No shows the dialog again, as it does there.
    const std::string& valt = OpenDialog1.fileName;
    if (!UtanNamn(valt)) {
      const project::ProjektFil projekt(UtanFiltillagg(valt));
      if (projekt.Tom() &&
          Owner().MessageDlg(projekt.FilNamn<IndataPost>() + " finns inte.\rVill du skapa filen?",
                             MsgIcon::Question, MsgButtons::YesNo) != Answer::Yes)
        continue;
    }
    OppnaProjekt(valt);
    break;
  }
  PageControl1Change();
}

// A project another program holds is refused before anything of it is read or cleared, so the
// project open here stays as it was.
void TForm1::OppnaProjekt(const std::string& valt) {
  std::shared_ptr<plat::FileLock> las;
  if (!UtanNamn(valt) && !LasProjekt(project::ProjektFil(UtanFiltillagg(valt)), las)) return;
  Projekt.ProjektFilNamn = valt;
  Projekt.ProjektLas = std::move(las);
  FilValKontroll();
}

void TForm1::FilValKontroll() {
  try {
    Projekt.FilOppen = true;
    Projekt.NyFil = false;
    Projekt.DataSparad = false;
    NollStaellIndata();
    kWhYear.SetLine(0, "");
    kWhYear.SetLine(1, "");
    CheckBox1.SetChecked(false);
    ResetDialog();
    if (UtanNamn(Projekt.ProjektFilNamn))
      throw plat::IoError("kan inte skapa filen", Projekt.ProjektFilNamn);
    Projekt.ProjektFilNamn = UtanFiltillagg(Projekt.ProjektFilNamn);

    // An empty file, as a creation killed in an older program left it, is no project either.
    if (!ProjektFilen().Finns<IndataPost>() || ProjektFilen().Tom()) {
      if (!NyttProjekt()) {
        IngetProjekt();
        return;
      }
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
    throw;
  }
  // The project is open by now; a user file that cannot be written is reported on its own.
  if (!UserComboBox.Text().empty()) Owner().Dispatch([this] { UserInfoUpDate(); });
}

bool TForm1::NyttProjekt() {
  Projekt.FilTom = true;
  if (!StringGrid3.Cell(byggdel_grid::kNamn, byggdel_grid::kForstaRad).empty()) {
    Owner().Beep();
    const Answer svar = Owner().MessageDlg(
        "Skall byggdelars data i \rAllmänna indata behållas \rför denna nya fil " +
            Projekt.ProjektFilNamn + "?",
        MsgIcon::Information, MsgButtons::YesNo);
    if (svar == Answer::No) NollStaellAllmData();
  }
  // What killed writers left in this folder goes as it would on opening a project here.
  ProjektFilen().TaBortKvarlamnat();
  // Room to type a new project's parts, but never fewer rows than the parts kept from the
  // table shown, and an empty one after them while the table has room.
  int rader = byggdel_grid::kRaderNyFil;
  for (int row = byggdel_grid::kForstaRad; row < byggdel_grid::kRader; ++row)
    if (!StringGrid3.Cell(byggdel_grid::kNamn, row).empty())
      rader = std::max(rader, std::min(row + 2, byggdel_grid::kRader));
  StringGrid3.SetRowCount(rader);
  Datum.SetText(Owner().GetLocale().FormatShortDate(Owner().GetBackend().Today()));
  Projekt.BefInfiltrationTyp = InfiltrationRadioGroup.ItemIndex();
  // Record 0 and the empty room 1 as the general and the room page store them, put in place
  // together: no moment shows the name a part of a project.
  const IndataPost allmant = NyAllmanPost();
  RevDatum.SetText("");
  Nummer.SetText("1");
  StringGrid1.SetRowCount(yt_grid::kRaderNyFil);
  if (!SkapaProjektFil({allmant, rums_post::FranSidan(*this, IndataPost())})) return false;
  Projekt.NyFil = true;
  Projekt.DataSparad = true;
  Projekt.DataChanges = false;
  Projekt.FilTom = true;
  Projekt.RumNytt = true;
  return true;
}

bool TForm1::SkapaProjektFil(const std::vector<IndataPost>& poster) {
  const project::ProjektFil projekt = ProjektFilen();
  const std::string fil = projekt.FilNamn<IndataPost>();
  if (!Projekt.ProjektLas || !Projekt.ProjektLas->Holds(fil)) {
    // A name that nothing has gets the whole file at once, held from before: of two programs
    // creating one project only one gets it.
    Projekt.ProjektLas = projekt.SkapaNy(poster);
    if (Projekt.ProjektLas) return true;
    Projekt.ProjektLas = plat::FileLock::Take(fil);
    if (!Projekt.ProjektLas) {
      ProjektUpptaget(Projekt.ProjektFilNamn);
      return false;
    }
  }
  // A file held here becomes the project only while it is empty; a project that another
  // program made meanwhile, while the question was open, is not written over.
  if (!projekt.Tom()) throw plat::IoError("kan inte skapa filen", fil);
  projekt.Skapa(poster);
  return true;
}

void TForm1::BefintligtProjekt() {
  Projekt.FilTom = false;
  NollStaellAllmData();
  // Opened for writing, as every save will: a project that cannot be written is refused
  // before the user types changes that could never be saved.
  const std::int64_t rum = ProjektFilen().AntalRum(project::Atkomst::LasOchSkriv);
  // A file of more rooms is some damaged or foreign file of any size: refused on its size
  // alone, before anything of it is read or written.
  if (rum > IndataPost::kMaxRum)
    throw plat::PlatformError("Filen " + ProjektFilen().FilNamn<IndataPost>() +
                              " rymmer fler rum än ett projekt kan ha, högst " +
                              plat::IntToStr(IndataPost::kMaxRum) + ".\rDen har inte öppnats.");
  // A program killed while it replaced the project's files may have left the new content
  // beside them, never in their place.
  ProjektFilen().TaBortKvarlamnat();
  // A file of record 0 alone has no room yet: room 1 is a new one, which its first save
  // appends; record 0 is never read as a room.
  Nummer.SetText(plat::IntToStr(rum > 0 ? rum : 1));
  Projekt.RumNytt = rum == 0;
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
  Projekt.ProjektLas.reset();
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
  const project::ProjektFil fil = ProjektFilen();
  // An error file that cannot be opened for writing is no error of the opening.
  std::optional<std::int64_t> fel;
  try {
    fel = fil.AntalPoster<project::FelPost>(project::Atkomst::LasOchSkriv);
  } catch (const plat::IoError&) {
  }
  if (fel && *fel > 0) {
    VisaFel();
    PageControl1.SetActivePage(&TabSheet5);
  } else if (fel) {
    fil.Skapa<project::FelPost>();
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
  falt::TomFran(StringGrid6, fel_grid::kForstaRad);
  StringGrid6.SetRowCount(fel_grid::kTomRader);
  falt::TomFran(StringGrid2, summa_grid::kForstaRad);
  StringGrid2.SetRowCount(summa_grid::kRaderVidStart);
  falt::TomFran(StringGrid9, andring_grid::kForstaRad);
  StringGrid9.SetRowCount(andring_grid::kTomRader);
  NyTempLuft.SetText("");
  NyUteTemp.SetText("");
  Datum.SetText("");
  RevDatum.SetText("");
}

void TForm1::NollStaellAllmData() {
  falt::TomFran(StringGrid3, byggdel_grid::kForstaRad);
  falt::TomFran(StringGrid4, byggdelsval_grid::kForstaRad);
}
