// "Radera Fil" and "Radera Bibl": a project erased with its side files, and the directory
// chooser in which empty directories are removed.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/record_file.h"
#include "project/projekt_fil.h"
#include "ui/katalogval/choose_dir_form.h"
#include "ui/main_window/filhantering/projekt_namn.h"
#include "ui/main_window/main_window.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;

void TForm1::RaderaFilButtonClick() {
  const plat::FileDialog fore = OpenDialog1;
  OpenDialog1.kind = plat::FileDialog::Kind::Open;
  OpenDialog1.title = "Radera";
  OpenDialog1.filter = "Transmissionsfiler (*.kdi)|*.kdi|Alla filer (*.*)|*.*";
  OpenDialog1.createPrompt = false;
  OpenDialog1.overwritePrompt = false;
  OpenDialog1.fileMustExist = true;
  OpenDialog1.pathMustExist = true;
  OpenDialog1.initialDir = Projekt.ProjektFilNamn.empty()
                               ? Projekt.ProgramKatalog
                               : projekt_namn::Katalog(Projekt.ProjektFilNamn);
  const bool vald = Owner().ExecuteFileDialog(OpenDialog1);
  OpenDialog1.createPrompt = fore.createPrompt;
  OpenDialog1.overwritePrompt = fore.overwritePrompt;
  OpenDialog1.fileMustExist = fore.fileMustExist;
  OpenDialog1.pathMustExist = fore.pathMustExist;
  if (!vald) return;

  const std::string fil = OpenDialog1.fileName;
  Owner().Beep();
  if (Owner().MessageDlg("Radera " + fil + "?", MsgIcon::Question, MsgButtons::YesNo) !=
      Answer::Yes)
    return;
  const project::ProjektFil radera(projekt_namn::UtanFiltillagg(fil));
  // Held until the files are gone, so no program opens the project half erased.
  std::shared_ptr<plat::FileLock> las;
  if (!LasProjekt(radera, las)) return;
  // Whichever of its files was chosen, and under whatever spelling, the open project goes
  // with it and must not stay open on files that are gone.
  if (!Projekt.ProjektFilNamn.empty() && radera.DelarFilMed(ProjektFilen())) ProjektRaderat();
  for (const std::string& f : radera.BefintligaFiler()) {
    try {
      plat::RecordFile::Erase(f);
    } catch (const plat::IoError&) {
      Owner().Beep();
      Owner().ShowMessage("Gick ej att radera filen\r" + f + "\r" + "radera manuellt");
      return;
    }
  }
}

void TForm1::ProjektRaderat() {
  NollStaellIndata();
  ResetDialog();
  VisaFilNamn.SetCaption("...");
  Projekt.ProjektFilNamn.clear();
  Projekt.FilOppen = false;
  Projekt.ProjektLas.reset();
  Projekt.NyFil = false;
  Projekt.FilTom = false;
  Projekt.RumNytt = false;
  Projekt.DataSparad = false;
  Projekt.DataChanges = false;
  AktiveraProjektKontroller(false);
}

void TForm1::RaderaBiblButtonClick() {
  TChooseDirForm& katalogval = *Windows().ChooseDirForm;
  katalogval.SetCaption("Radera bibliotek");
  katalogval.Edit1.SetText("");
  katalogval.Edit1.SetReadOnly(true);
  katalogval.RaderaButton.SetVisible(true);
  katalogval.ShowModal();
}
