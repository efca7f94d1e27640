/*
 * Runs a shell command through popen and returns all of its standard output, or an empty string if
 * popen fails.
 */
#include "pdf_utskrift.h"

#include <cstdio>
#include <memory>

namespace pdf_utskrift {

std::string Kor(const std::string& kommando) {
  std::string ut;
  std::unique_ptr<FILE, int (*)(FILE*)> ror(::popen(kommando.c_str(), "r"), ::pclose);
  if (!ror) return ut;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, ror.get())) > 0;) ut.append(buf, n);
  return ut;
}

}  // namespace pdf_utskrift
