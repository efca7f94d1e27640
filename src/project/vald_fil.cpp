/*
 * Opens the named file read-only with IndataPost's record size, reads record 0, and closes it.
 */
#include "project/vald_fil.h"

#include "platform/record_file.h"
#include "project/record_io.h"

namespace project {

IndataPost LasAllmantUrValdFil(const std::string& filNamn) {
  plat::RecordFile fil(filNamn, IndataPost::kSize);
  fil.OpenReadOnly();
  IndataPost post = ReadPost<IndataPost>(fil, 0);
  fil.Close();
  return post;
}

}  // namespace project
