// Writing back the room shown when the user leaves it: by a page change, by closing, or by a
// step to another room.
#include "platform/application.h"
#include "platform/errors.h"
#include "ui/main_window/main_window.h"

// A room whose results cannot be computed must neither keep the user in it nor lose what was
// typed: the error is shown, the input saved as it stands, and the room is computed again when
// it is shown next. A failing save still ends the caller, so the room is not left unsaved.
// Results that the recompute changes mark the room as changed, so they are saved too.
void TForm1::SparaRumVidLamna() {
  try {
    TotalEffektClick();
  } catch (const plat::PlatformError& e) {
    Owner().ShowError(e.what());
  }
  if (Projekt.DataChanges) SparaTransData();
}
