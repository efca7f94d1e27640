// Fetching the building-part table of another project file into the building-part grid.
#include <filesystem>
#include <string>

#include "platform/application.h"
#include "project/fil_version.h"
#include "project/indata_post.h"
#include "project/vald_fil.h"
#include "ui/main_window/allmanna_indata/byggdel_tabell.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

void TForm1::HamtaByggDelarClick() {
  OpenDialog1.kind = plat::FileDialog::Kind::Open;
  OpenDialog1.title = "Hämta byggdelar data";
  OpenDialog1.filter = "Indata filer (*.kdi)|*.kdi|Alla filer (*.*)|*.*";
  // A chosen user's last directory was set by the user list and stays.
  if (UserComboBox.Text().empty())
    OpenDialog1.initialDir =
        Projekt.ProjektFilNamn.empty()
            ? Projekt.ProgramKatalog
            : std::filesystem::path(Projekt.ProjektFilNamn).parent_path().string();
  // Only an existing file can be fetched from; the dialog keeps its own prompts for opening.
  const plat::FileDialog egna = OpenDialog1;
  OpenDialog1.createPrompt = false;
  OpenDialog1.overwritePrompt = false;
  OpenDialog1.fileMustExist = true;
  OpenDialog1.pathMustExist = true;
  const bool vald = Owner().ExecuteFileDialog(OpenDialog1);
  OpenDialog1.createPrompt = egna.createPrompt;
  OpenDialog1.overwritePrompt = egna.overwritePrompt;
  OpenDialog1.fileMustExist = egna.fileMustExist;
  OpenDialog1.pathMustExist = egna.pathMustExist;
  if (vald) HamtaByggdelarsData(OpenDialog1.fileName);
  PageControl1Change();
}

// The other file is read and converted before the grid changes: a file that cannot be read
// or is of another version leaves the parts shown as they were. The parts fetched are input
// like any typed, so leaving the page saves them.
void TForm1::HamtaByggdelarsData(const std::string& FilNamn) {
  const IndataPost post = project::LasAllmantUrValdFil(FilNamn);
  if (project::FilVersion(post, FilNamn) != ProgramVersion()) {
    Owner().ShowMessage("Denna fil är ej av samma version\rsom programmet som skall ta emot filen");
    return;
  }
  const byggdel_tabell::Tabell tabell = byggdel_tabell::Tolka(post, *this);
  NollStaellAllmData();
  byggdel_tabell::Visa(*this, tabell);
  Projekt.DataChanges = true;
}
