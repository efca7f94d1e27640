/*
 * Picks the temperatures and allowed under-sizing for the general changes. When the project file
 * is empty, or record 0's version differs from the program's, it uses the page's spin edits as
 * they stand. Otherwise it uses record 0's stored values, each clamped by its spin edit.
 */
#include "ui/main_window/generella_andringar/radiatorvarden.h"

#include "platform/numbers.h"
#include "ui/main_window/main_window.h"

namespace generella {

Radiatorvarden LasRadiatorvarden(const TForm1& f, const project::IndataPost& allmant) {
  if (f.Projekt.FilTom || plat::StrToInt(allmant.Version()) != f.ProgramVersion())
    return {f.TilloppTempSpinEdit.Value(), f.ReturTempSpinEdit.Value(), f.RumsTempSpinEdit.Value(),
            f.MaxUnderDimSpinEdit.Value()};
  return {f.TilloppTempSpinEdit.Clamp(plat::StrToInt(allmant.TilloppTemp())),
          f.ReturTempSpinEdit.Clamp(plat::StrToInt(allmant.ReturTemp())),
          f.RumsTempSpinEdit.Clamp(plat::StrToInt(allmant.RumsTemp())),
          f.MaxUnderDimSpinEdit.Clamp(allmant.MaxUnderDim())};
}

}  // namespace generella
