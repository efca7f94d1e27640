// "&Spara som": the stored records of the open project copied under a new name, which then
// becomes the open project.
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/file_lock.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/katalogval/choose_dir_form.h"
#include "ui/main_window/filhantering/projekt_namn.h"
#include "ui/main_window/main_window.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;
using projekt_namn::Katalog;
using projekt_namn::UtanFiltillagg;

void TForm1::SaveAsButtonClick() {
  SaveDialog1.kind = plat::FileDialog::Kind::Save;
  SaveDialog1.title = "Spara som";
  SaveDialog1.filter = "Indata filer(*.kdi)|*.kdi|Alla filer(*.*)|*.*";
  // The copy's name is the chosen one with ".kdi", so the question before replacing a file is
  // asked below about that file, not by the dialog about the name typed.
  SaveDialog1.overwritePrompt = false;
  if (!Projekt.ProjektFilNamn.empty()) SaveDialog1.initialDir = Katalog(Projekt.ProjektFilNamn);
  const project::ProjektFil oppen = ProjektFilen();
  for (;;) {
    if (!Owner().ExecuteFileDialog(SaveDialog1)) return;
    if (projekt_namn::UtanNamn(SaveDialog1.fileName))
      throw plat::IoError("kan inte skapa filen", SaveDialog1.fileName);
    const project::ProjektFil ny(UtanFiltillagg(SaveDialog1.fileName));
    if (ny.SammaProjektFil(oppen)) {
      Owner().ShowMessage("Data är redan sparade under detta filnamn");
      return;
    }
    // Held, and made when new, before anything is asked or copied: of two programs saving onto
    // one name only one gets it, and no other program's project is replaced.
    const std::string mal = ny.FilNamn<project::IndataPost>();
    std::shared_ptr<plat::FileLock> las = plat::FileLock::TakeOrCreate(mal);
    if (!las) {
      ProjektUpptaget(ny.ProjektFilNamn());
      return;
    }
    if (!las->Created() && Owner().MessageDlg(mal + " finns redan.\rVill du ersätta den?",
                                              MsgIcon::Question, MsgButtons::YesNo) != Answer::Yes)
      continue;
    // Until the copy is complete the open project stays the one open; the replace carries the
    // lock over to the copy.
    try {
      oppen.KopieraTill(ny);
    } catch (...) {
      las->UndoCreate();
      throw;
    }
    Projekt.ProjektFilNamn = ny.ProjektFilNamn();
    Projekt.ProjektLas = std::move(las);
    break;
  }
  VisaFilNamn.SetCaption(Projekt.ProjektFilNamn);
  if (TChooseDirForm* katalogval = Windows().ChooseDirForm)
    katalogval->DirectoryListBox1.SetDirectory(Katalog(Projekt.ProjektFilNamn));
  // The copy is the open project by now; a user file that cannot be written is reported alone.
  Owner().Dispatch([this] { UserInfoUpDate(); });
  OpenDialog1.fileName = Projekt.ProjektFilNamn;
}
