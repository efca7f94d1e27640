// One program per project: the lock that opening and deleting take on a project's file, and the
// message when another program holds it, which saving under another name gives too.
#include "platform/application.h"
#include "platform/errors.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"

using project::IndataPost;

bool TForm1::LasProjekt(const project::ProjektFil& projekt, std::shared_ptr<plat::FileLock>& las) {
  const std::string fil = projekt.FilNamn<IndataPost>();
  // A second lock of this program on its own project would conflict with the first.
  if (Projekt.ProjektLas && Projekt.ProjektLas->Holds(fil)) {
    las = Projekt.ProjektLas;
    return true;
  }
  las.reset();
  if (!projekt.Finns<IndataPost>()) return true;
  try {
    las = plat::FileLock::Take(fil);
  } catch (const plat::IoError&) {
    // A file this program cannot open, or cannot lock at all: the operation goes on as it
    // did before there were locks, and its own access says what fails.
    return true;
  }
  if (las) return true;
  ProjektUpptaget(projekt.ProjektFilNamn());
  return false;
}

void TForm1::ProjektUpptaget(const std::string& namn) {
  Owner().Beep();
  Owner().MessageDlg("Projektet " + namn + " är öppet i ett annat program.\r" +
                         "Ingenting har öppnats, sparats eller raderats.",
                     plat::MsgIcon::Warning, plat::MsgButtons::Ok);
}
