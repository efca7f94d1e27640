// Which project is open and in which condition: the one table of program-wide project
// state, owned by the main window and read by every part of the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/file_lock.h"

namespace project {

struct ProjektTillstand {
  // Path of the open project without extension; empty when none is open.
  std::string ProjektFilNamn;
  // The lock on the open project's file, held from its opening until another project is
  // opened, it is deleted or the program ends, so no other program opens or changes it
  // meanwhile. Shared, so that deleting the project can keep it until the files are gone.
  std::shared_ptr<plat::FileLock> ProjektLas;
  // Directory of the running program, without a trailing separator.
  std::string ProgramKatalog;
  // The user file `Custom.kui` in the program directory.
  std::string AnvandarFilNamn;
  // A project is open and its version accepted.
  bool FilOppen = false;
  // The open project was created when it was opened.
  bool NyFil = false;
  // Just created, and its first room not yet saved from the room page.
  bool FilTom = false;
  // The room shown is new and not yet saved.
  bool RumNytt = false;
  // Data were written since the revision date was last stamped.
  bool DataSparad = false;
  // The re-rating of all rooms found errors; the next page change shows them.
  bool FelFunna = false;
  // The input of the shown page changed since it was last loaded or saved.
  bool DataChanges = false;
  // The infiltration method as loaded or last applied to all rooms (0, 1, 2).
  int BefInfiltrationTyp = 1;
  // The version read from the last record 0 that was read, whole: a version that only
  // its low 16 bits would make 1 is still another version.
  std::int32_t FilVersion = 0;
  // The locale's decimal separator is the point.
  bool DecimalPunkt = false;
  // The room temperature the shown room's radiator outputs are rated for.
  int MomRumsTemp = 20;
  // The system temperatures the stored radiator outputs are rated for.
  int BefTilloppsTemp = 55;
  int BefReturTemp = 45;
  int BefRumsTemp = 20;
};

}  // namespace project
