#include "project/mtrl_berakning.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "project/indata_post.h"
#include "project/radiator_post.h"
#include "project/record_io.h"

namespace project {

namespace {

// A name from a foreign project file must name a file of the program directory and nothing
// else: no separator leads out of it, and no NUL cuts the name short.
bool Filnamn(const std::string& namn) {
  return namn.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

}  // namespace

void BeraknaMtrlMangd(const ProjektFil& projekt, const std::string& mtrlKatalog,
                      const MtrlNotis& notis) {
  // The project file is tried before any catalogue is read; the material file is replaced only
  // once the count is complete, so a count that fails or is killed leaves the last one in place.
  projekt.AntalPoster<IndataPost>();
  std::vector<MangdPost> poster;
  LaggTillMtrlFiler(projekt, mtrlKatalog, notis, poster);
  RaknaMtrlMangd(projekt, poster);
  projekt.Skapa(poster);
}

void LaggTillMtrlFiler(const ProjektFil& projekt, const std::string& mtrlKatalog,
                       const MtrlNotis& notis, std::vector<MangdPost>& poster) {
  std::string senast;
  std::set<std::string> tillagda;
  for (const MangdPost& post : poster) tillagda.insert(post.Fabrikat());
  projekt.LasVarjeRum([&](std::int64_t, const IndataPost& rum) {
    for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
      const std::string namn = rum.RadiatorMaterial(k);
      if (namn.empty() || namn == senast) continue;
      senast = namn;
      if (tillagda.contains(namn)) continue;
      const std::size_t fore = poster.size();
      LaggTillMtrlFil(mtrlKatalog, namn, notis, poster);
      if (poster.size() > fore) tillagda.insert(namn);
    }
  });
}

void LaggTillMtrlFil(const std::string& mtrlKatalog, const std::string& namn,
                     const MtrlNotis& notis, std::vector<MangdPost>& poster) {
  const std::string path = mtrlKatalog + "/" + namn + ".krm";
  const std::string saknas = "Sökt materialfil\r" + path + "\r" + "Finns inte";
  if (!Filnamn(namn)) {
    notis(saknas);
    return;
  }
  try {
    plat::RecordFile fil(path, RadiatorPost::kSize);
    fil.OpenReadOnly();
    const std::int64_t antal = fil.Size();
    for (std::int64_t n = 0; n < antal; ++n) {
      const RadiatorPost radiator = ReadPost<RadiatorPost>(fil, n);
      MangdPost post;
      post.SetFabrikat(namn);
      post.SetBeteckning(radiator.Beteckning());
      post.SetMangd(0);
      post.SetEnhet("st");
      poster.push_back(post);
    }
    fil.Close();
  } catch (const plat::IoError&) {
    notis(saknas);
  }
}

void RaknaMtrlMangd(const ProjektFil& projekt, std::vector<MangdPost>& poster) {
  // The first item of each catalogue and designation takes the count, as a search from the
  // start of the file would find it.
  std::map<std::pair<std::string, std::string>, std::size_t> forsta;
  for (std::size_t i = poster.size(); i-- > 0;)
    forsta[{poster[i].Fabrikat(), poster[i].Beteckning()}] = i;

  // Summed wide and stored within the field's range, so a large project cannot wrap an amount.
  std::vector<std::int64_t> summa(poster.size());
  for (std::size_t i = 0; i < poster.size(); ++i) summa[i] = poster[i].Mangd();
  projekt.LasVarjeRum([&](std::int64_t, const IndataPost& rum) {
    for (int k = 1; k <= IndataPost::kRadiatorer; ++k) {
      const std::string namn = rum.RadiatorMaterial(k);
      if (namn.empty()) break;
      const auto item = forsta.find({namn, rum.RadiatorBeteckning(k)});
      if (item != forsta.end()) summa[item->second] += rum.AntalLikaRum();
    }
  });
  for (std::size_t i = 0; i < poster.size(); ++i)
    poster[i].SetMangd(static_cast<std::int16_t>(std::clamp<std::int64_t>(summa[i], 0, kMaxMangd)));
}

}  // namespace project
