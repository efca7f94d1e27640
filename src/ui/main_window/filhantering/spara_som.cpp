// "&Spara som": the stored records of the open project copied under a new name, which then
// becomes the open project.
#include <filesystem>
#include <system_error>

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
    // Until the copy is complete the open project stays the one open. A name that nothing has
    // gets the copy only once it is complete, held from before: of two programs saving onto one
    // new name only one gets it, and a kill leaves no part of a project under the name.
    const std::string mal = ny.FilNamn<project::IndataPost>();
    std::error_code ec;
    std::shared_ptr<plat::FileLock> las;
    if (!std::filesystem::exists(mal, ec)) las = oppen.KopieraTillNy(ny);
    if (!las) {
      // A file has the name: held before anything is asked or copied, so no other program's
      // project is replaced. An empty one is no project and is taken over without asking.
      las = plat::FileLock::Take(mal);
      if (!las) {
        ProjektUpptaget(ny.ProjektFilNamn());
        return;
      }
      if (!ny.Tom() && Owner().MessageDlg(mal + " finns redan.\rVill du ersätta den?",
                                          MsgIcon::Question, MsgButtons::YesNo) != Answer::Yes)
        continue;
      // The replace carries the lock over to the copy.
      oppen.KopieraTill(ny);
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
