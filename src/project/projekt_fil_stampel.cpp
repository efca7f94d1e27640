// The project file's stamp, by which a window that listed the file's contents tells whether
// the file was written since.
#include <system_error>

#include "project/projekt_fil.h"

namespace project {

FilStampel ProjektFil::Stampel() const {
  namespace fs = std::filesystem;
  const std::string fil = FilNamn<IndataPost>();
  std::error_code ec;
  FilStampel stampel;
  if (!fs::is_regular_file(fil, ec) || ec) return stampel;
  const std::uintmax_t storlek = fs::file_size(fil, ec);
  if (ec) return stampel;
  const fs::file_time_type andrad = fs::last_write_time(fil, ec);
  if (ec) return stampel;
  return {true, storlek, andrad};
}

}  // namespace project
