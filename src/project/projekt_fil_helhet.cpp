// The project's files as a whole: which files they are, whether two names reach the same file,
// and the copy that saving under another name makes.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <system_error>

#include "platform/record_file.h"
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

// Where the copy really goes: through a link to the file it names, so the link stays.
fs::path Malplats(const std::string& mal) {
  std::error_code ec;
  if (!fs::is_symlink(mal, ec)) return mal;
  const fs::path upplost = fs::weakly_canonical(mal, ec);
  return ec ? fs::path(mal) : upplost;
}

// A name beside `mal` that no file holds: the copy is made under it, in the same directory so
// the rename that puts it in place is one step of one file system.
fs::path TillfalligtNamn(const fs::path& mal) {
  std::random_device slump;
  std::ostringstream namn;
  namn << '.' << mal.filename().string() << '.' << std::hex << slump() << slump() << ".tmp";
  return mal.parent_path() / namn.str();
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

void ProjektFil::KopieraTill(const ProjektFil& ny) const {
  plat::RecordFile kalla(FilNamn<IndataPost>(), IndataPost::kSize);
  kalla.OpenReadOnly();
  const fs::path mal = Malplats(ny.FilNamn<IndataPost>());
  const fs::path tillfallig = TillfalligtNamn(mal);
  plat::RecordFile kopia(tillfallig.string(), IndataPost::kSize);
  kopia.CreateNew();
  try {
    // A file replaced keeps who may read and write it.
    std::error_code ec;
    const fs::file_status fore = fs::status(mal, ec);
    if (!ec && fs::is_regular_file(fore)) fs::permissions(tillfallig, fore.permissions(), ec);
    const std::int64_t poster = kalla.Size();
    std::vector<std::uint8_t> block;
    for (std::int64_t n = 0; n < poster; n += kBlockPoster) {
      const std::int64_t antal = std::min(kBlockPoster, poster - n);
      block.resize(static_cast<std::size_t>(antal) * IndataPost::kSize);
      kalla.ReadRecords(block);
      kopia.WriteRecords(block);
    }
    kopia.Sync();
    kopia.Close();
    kalla.Close();
    plat::RecordFile::Rename(tillfallig.string(), mal.string());
  } catch (...) {
    std::error_code ignored;
    fs::remove(tillfallig, ignored);
    throw;
  }
}

}  // namespace project
