// The project's files as a whole: which files they are, whether two names reach the same file,
// a project file made new, the copy that saving under another name makes, and what a killed
// replace left behind.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "platform/file_replace.h"
#include "platform/link_target.h"
#include "platform/record_file.h"
#include "project/block_kopia.h"
#include "project/fel_post.h"
#include "project/mangd_post.h"
#include "project/projekt_fil.h"
#include "project/senast_fil_post.h"

namespace project {

namespace fs = std::filesystem;

namespace {

bool SammaFil(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

std::vector<std::string> AllaFilNamn(const ProjektFil& projekt) {
  return {projekt.FilNamn<IndataPost>(), projekt.FilNamn<FelPost>(), projekt.FilNamn<MangdPost>(),
          projekt.FilNamn<SenastFilPost>()};
}

// The project file `kalla` copied record by record into `ny`'s, which `klar` puts in place.
template <class Klar>
auto Kopiera(const std::string& kalla, const ProjektFil& ny, const Klar& klar) {
  // Room on the disk first: what killed writers left where the copy goes.
  ny.TaBortKvarlamnat();
  plat::RecordFile fran(kalla, IndataPost::kSize);
  fran.OpenReadOnly();
  plat::FileReplace kopia(ny.FilNamn<IndataPost>());
  std::vector<std::uint8_t> block;
  KopieraPoster(fran, 0, fran.Size(), kopia, block);
  fran.Close();
  return klar(kopia);
}

}  // namespace

bool ProjektFil::SammaProjektFil(const ProjektFil& annan) const {
  return SammaFil(FilNamn<IndataPost>(), annan.FilNamn<IndataPost>());
}

bool ProjektFil::DelarFilMed(const ProjektFil& annan) const {
  const std::vector<std::string> andras = AllaFilNamn(annan);
  for (const std::string& fil : BefintligaFiler())
    if (std::any_of(andras.begin(), andras.end(),
                    [&](const std::string& a) { return SammaFil(fil, a); }))
      return true;
  return false;
}

std::vector<std::string> ProjektFil::BefintligaFiler() const {
  std::vector<std::string> filer;
  for (const std::string& namn : AllaFilNamn(*this)) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(namn, ec);
    if (!ec && (fs::is_regular_file(status) || fs::is_symlink(status))) filer.push_back(namn);
  }
  return filer;
}

bool ProjektFil::Tom() const {
  const std::string fil = FilNamn<IndataPost>();
  std::error_code ec;
  return fs::is_regular_file(fil, ec) && fs::file_size(fil, ec) == 0 && !ec;
}

void ProjektFil::KopieraTill(const ProjektFil& ny) const {
  Kopiera(FilNamn<IndataPost>(), ny, [](plat::FileReplace& kopia) { kopia.Commit(); });
}

std::unique_ptr<plat::FileLock> ProjektFil::KopieraTillNy(const ProjektFil& ny) const {
  return Kopiera(FilNamn<IndataPost>(), ny,
                 [](plat::FileReplace& kopia) { return kopia.CommitNew(); });
}

std::unique_ptr<plat::FileLock> ProjektFil::SkapaNy(const std::vector<IndataPost>& poster) const {
  plat::FileReplace ny(FilNamn<IndataPost>());
  for (const IndataPost& post : poster) ny.Append(post.Bytes());
  return ny.CommitNew();
}

void ProjektFil::TaBortKvarlamnat() const {
  const std::string projekt = FilNamn<IndataPost>();
  const std::string fel = FilNamn<FelPost>();
  plat::FileReplace::RemoveLeftover(projekt);
  // Either file may be a link into a directory of its own.
  if (fs::path(plat::LinkTarget(projekt)).parent_path() !=
      fs::path(plat::LinkTarget(fel)).parent_path())
    plat::FileReplace::RemoveLeftover(fel);
}

}  // namespace project
