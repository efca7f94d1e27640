// The pass over every room: the project file read once, every room changed by the caller's
// step, and the new file, with the error file where the pass makes one, put in place whole.
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "platform/file_replace.h"
#include "platform/record_file.h"
#include "project/fel_post.h"
#include "project/indata_post.h"
#include "project/projekt_fil.h"

namespace project {

void ProjektFil::RaknaOmAllaRum(const RumsSteg& steg) const {
  RaknaOmAllaRum(RumsKontroll(), steg);
}

void ProjektFil::RaknaOmAllaRum(const RumsKontroll& kontroll, const RumsSteg& steg) const {
  Omrakning o;
  o.kontroll = kontroll;
  o.steg = steg;
  RaknaOm(o);
}

void ProjektFil::RaknaOmAllmantOchAllaRum(const RumsSteg& allmant, const RumsSteg& steg) const {
  Omrakning o;
  o.allmant = allmant;
  o.steg = steg;
  RaknaOm(o);
}

void ProjektFil::RaknaOm(const Omrakning& o) const {
  constexpr std::size_t kSize = IndataPost::kSize;
  plat::RecordFile fil(FilNamn<IndataPost>(), kSize);
  fil.Open();
  const std::int64_t poster = fil.Size();
  if (o.allmant && poster == 0) fil.Read(IndataPost().Bytes());  // fails: there is no record 0
  // An error file that cannot be written stops the pass before any work, as the project file.
  std::optional<plat::FileReplace> felFil;
  if (o.felPoster) felFil.emplace(FilNamn<FelPost>());
  plat::FileReplace ny(fil.Path());

  std::vector<std::uint8_t> block(static_cast<std::size_t>(kBlockPoster) * kSize);
  std::exception_ptr fel;
  for (std::int64_t forsta = 0; forsta < poster; forsta += kBlockPoster) {
    const std::span<std::uint8_t> del(
        block.data(), static_cast<std::size_t>(std::min(kBlockPoster, poster - forsta)) * kSize);
    fil.ReadRecords(del);
    for (std::size_t at = 0; at < del.size(); at += kSize) {
      const std::span<std::uint8_t> bytes = del.subspan(at, kSize);
      IndataPost post(bytes);
      if (forsta == 0 && at == 0) {
        if (o.allmant) o.allmant(post);
      } else {
        if (o.kontroll) o.kontroll(post);
        if (fel || !o.steg) continue;
        try {
          o.steg(post);
        } catch (...) {
          if (!o.kontroll) throw;
          fel = std::current_exception();
          continue;
        }
      }
      std::ranges::copy(post.Bytes(), bytes.begin());
    }
    if (!fel) ny.Append(del);
  }
  if (fel) std::rethrow_exception(fel);
  fil.Close();

  if (felFil) {
    for (const FelPost& post : o.felPoster()) felFil->Append(post.Bytes());
    felFil->Flush();
  }
  ny.Flush();
  ny.Commit();
  if (felFil) felFil->Commit();
}

}  // namespace project
