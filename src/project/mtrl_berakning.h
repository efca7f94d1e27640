// The material count: how many radiators of each catalogue and designation a project uses,
// each room counted as often as it occurs, written anew into the project's material file.
// Every catalogue named by a radiator of the project gives one item per catalogue record, its
// header record included, in the order the rooms first name the catalogues; the count then
// adds each room's radiators to the item of their catalogue and designation.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "project/mangd_post.h"
#include "project/projekt_fil.h"

namespace project {

// Shown for a catalogue that cannot be read; the count goes on without its radiators.
using MtrlNotis = std::function<void(const std::string& text)>;

// The largest amount an item can hold; a larger sum is stored as this, a negative one as 0.
inline constexpr std::int32_t kMaxMangd = 32767;

// Counts the project's rooms as stored into its material file, which is replaced whole.
// Catalogues are read from `mtrlKatalog`, the program directory. A project file or material
// file that fails raises plat::IoError; the material file is then left as it was.
void BeraknaMtrlMangd(const ProjektFil& projekt, const std::string& mtrlKatalog,
                      const MtrlNotis& notis);

// The steps of the count, on the items in memory.
// Every catalogue named by a room is appended once, when the items do not hold it yet.
void LaggTillMtrlFiler(const ProjektFil& projekt, const std::string& mtrlKatalog,
                       const MtrlNotis& notis, std::vector<MangdPost>& poster);
// One catalogue's records appended as items with the amount 0. A catalogue that cannot be read
// gives the notice; the items read before the failure stay.
void LaggTillMtrlFil(const std::string& mtrlKatalog, const std::string& namn,
                     const MtrlNotis& notis, std::vector<MangdPost>& poster);
// Adds each room's count of identical rooms to the item of each of its radiators, up to the
// first empty slot; a radiator without an item is not counted.
void RaknaMtrlMangd(const ProjektFil& projekt, std::vector<MangdPost>& poster);

}  // namespace project
