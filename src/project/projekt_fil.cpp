/*
 * Implements ProjektFil's record access. Each operation builds a plat::RecordFile for the file its
 * record type maps to, opens it, seeks, reads or writes, and closes it again. Passes over the
 * project file go through LasBlockvis, which reads up to kBlockPoster records per call into one
 * reused buffer and hands each room to a visitor. Inserting or deleting a room copies the file
 * into a plat::FileReplace around the changed position and commits it whole. The member templates
 * are instantiated at the end for the four record types.
 */
#include "project/projekt_fil.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/file_replace.h"
#include "platform/record_file.h"
#include "project/block_kopia.h"
#include "project/fel_post.h"
#include "project/mangd_post.h"
#include "project/senast_fil_post.h"

namespace project {

namespace {

// The one place where a record type is tied to its file's extension.
template <class Post>
constexpr const char* kFiltillagg = nullptr;
template <>
constexpr const char* kFiltillagg<IndataPost> = ".kdi";
template <>
constexpr const char* kFiltillagg<FelPost> = ".kf";
template <>
constexpr const char* kFiltillagg<MangdPost> = ".kmd";
template <>
constexpr const char* kFiltillagg<SenastFilPost> = ".kxl";

// The count is cast before multiplying, so it must not be negative; 3 records of 67 bytes give
// 201.
std::size_t Byte(std::int64_t poster, std::size_t size) {
  return static_cast<std::size_t>(poster) * size;
}

// Rooms forsta <= n < slut of the open project file, a block at a time, each shown where it
// lies in the block.
void LasBlockvis(plat::RecordFile& fil, std::int64_t forsta, std::int64_t slut,
                 const std::function<void(std::int64_t n, IndataVy)>& besok) {
  constexpr std::size_t kSize = IndataPost::kSize;
  // The buffer holds at most one block: a range of 10 rooms gives 10 records, one of 200 gives 64.
  // An empty or reversed range gives an empty buffer, and the loop below never runs.
  std::vector<std::uint8_t> block(
      Byte(std::min(std::max<std::int64_t>(slut - forsta, 0), ProjektFil::kBlockPoster), kSize));
  // Each pass reads min(64, slut − n) records; forsta 1 and slut 150 read blocks at 1 (64), 65
  // (64) and 129 (21).
  for (std::int64_t n = forsta; n < slut; n += ProjektFil::kBlockPoster) {
    const std::span<std::uint8_t> del(
        block.data(), Byte(std::min(ProjektFil::kBlockPoster, slut - n), kSize));
    // Positions at record n before each block, so the first read starts at `forsta` and not at
    // record 0.
    fil.Seek(n);
    fil.ReadRecords(del);
    // A view points into `block`, which the next block overwrites, so a visitor that keeps a room
    // must copy its bytes.
    for (std::size_t at = 0; at < del.size(); at += kSize)
      besok(n + static_cast<std::int64_t>(at / kSize), IndataVy(del.subspan(at).first<kSize>()));
  }
}

}  // namespace

ProjektFil::ProjektFil(std::string projektFilNamn) : projektFilNamn_(std::move(projektFilNamn)) {}

template <class Post>
std::string ProjektFil::FilNamn() const {
  // Types without a specialisation keep nullptr and are rejected at compile time. The extension is
  // appended to the full project name.
  static_assert(kFiltillagg<Post> != nullptr, "no file holds records of this type");
  return projektFilNamn_ + kFiltillagg<Post>;
}

template <class Post>
bool ProjektFil::Finns() const {
  return plat::RecordFile::Exists(FilNamn<Post>());
}

template <class Post>
void ProjektFil::Skapa() const {
  plat::RecordFile fil(FilNamn<Post>(), Post::kSize);
  fil.Create();
  fil.Close();
}

template <class Post>
void ProjektFil::Skapa(const std::vector<Post>& poster) const {
  plat::FileReplace ny(FilNamn<Post>());
  std::vector<std::uint8_t> bytes;
  // Every record is gathered into one buffer before the single Append, and nothing replaces the
  // file until Commit.
  bytes.reserve(Byte(static_cast<std::int64_t>(poster.size()), Post::kSize));
  for (const Post& post : poster)
    bytes.insert(bytes.end(), post.Bytes().begin(), post.Bytes().end());
  ny.Append(bytes);
  ny.Commit();
}

template <class Post>
std::int64_t ProjektFil::AntalPoster(Atkomst atkomst) const {
  plat::RecordFile fil(FilNamn<Post>(), Post::kSize);
  // Opening for writing makes a file that cannot be written fail here, before the caller's later
  // write.
  if (atkomst == Atkomst::LasOchSkriv) fil.Open();
  else fil.OpenReadOnly();
  const std::int64_t poster = fil.Size();
  fil.Close();
  return poster;
}

template <class Post>
Post ProjektFil::Las(std::int64_t n) const {
  plat::RecordFile fil(FilNamn<Post>(), Post::kSize);
  fil.OpenReadOnly();
  Post post;
  fil.Seek(n);
  fil.Read(post.Bytes());
  fil.Close();
  return post;
}

template <class Post>
void ProjektFil::Skriv(std::int64_t n, const Post& post) const {
  plat::RecordFile fil(FilNamn<Post>(), Post::kSize);
  fil.Open();
  fil.Seek(n);
  fil.Write(post.Bytes());
  fil.Close();
}

template <class Post>
std::vector<Post> ProjektFil::LasAlla() const {
  plat::RecordFile fil(FilNamn<Post>(), Post::kSize);
  fil.OpenReadOnly();
  const std::int64_t antal = fil.Size();
  std::vector<Post> poster;
  poster.reserve(static_cast<std::size_t>(antal));
  // Reads continue from where the previous block ended, starting at the file's beginning. With 150
  // records the blocks are 64, 64 and 22.
  std::vector<std::uint8_t> block(Byte(std::min(antal, kBlockPoster), Post::kSize));
  for (std::int64_t forsta = 0; forsta < antal; forsta += kBlockPoster) {
    const std::size_t bytes = Byte(std::min(kBlockPoster, antal - forsta), Post::kSize);
    const std::span<std::uint8_t> del(block.data(), bytes);
    fil.ReadRecords(del);
    for (std::size_t at = 0; at < bytes; at += Post::kSize)
      poster.emplace_back(del.subspan(at, Post::kSize));
  }
  fil.Close();
  return poster;
}

std::int64_t ProjektFil::AntalRum(Atkomst atkomst) const {
  // Record 0 is the general data, so rooms are records minus one; an empty file gives 0, not −1.
  return std::max<std::int64_t>(AntalPoster<IndataPost>(atkomst) - 1, 0);
}

IndataPost ProjektFil::LasRum(std::int64_t n) const {
  if (n < 1) throw std::invalid_argument("room " + std::to_string(n));
  return Las<IndataPost>(n);
}

void ProjektFil::SkrivRum(std::int64_t n, const IndataPost& post) const {
  if (n < 1) throw std::invalid_argument("room " + std::to_string(n));
  Skriv(n, post);
}

void ProjektFil::LasVarjeRum(
    const std::function<void(std::int64_t n, const IndataPost&)>& besok) const {
  // Wraps each view in an IndataPost copy, so the visitor's room stays valid after the block is
  // overwritten.
  LasVarjeRum(std::function<void(std::int64_t, IndataVy)>(
      [&](std::int64_t n, IndataVy rum) { besok(n, IndataPost(rum.Bytes())); }));
}

void ProjektFil::LasVarjeRum(const std::function<void(std::int64_t n, IndataVy)>& besok) const {
  plat::RecordFile fil(FilNamn<IndataPost>(), IndataPost::kSize);
  fil.OpenReadOnly();
  // Starts at 1 so record 0, the general data, is never shown as a room.
  LasBlockvis(fil, 1, fil.Size(), besok);
  fil.Close();
}

void ProjektFil::LasRummen(std::int64_t forsta, std::int64_t slut,
                           const std::function<void(std::int64_t n, IndataVy)>& besok) const {
  // forsta ≥ 1 keeps record 0 out; slut == forsta gives an empty pass.
  if (forsta < 1 || slut < forsta)
    throw std::invalid_argument("rooms " + std::to_string(forsta) + " to " + std::to_string(slut));
  plat::RecordFile fil(FilNamn<IndataPost>(), IndataPost::kSize);
  fil.OpenReadOnly();
  LasBlockvis(fil, forsta, slut, besok);
  fil.Close();
}

void ProjektFil::OppnaPlatsEfter(std::int64_t n, const IndataPost& nyttRum) const {
  plat::RecordFile fil(FilNamn<IndataPost>(), IndataPost::kSize);
  fil.Open();
  const std::int64_t antal = fil.Size();
  // n = 0 puts the room first; n = antal − 1 appends it. With antal 5 (record 0 and four rooms), n
  // = 4 makes the new room room 5.
  if (n < 0 || n >= antal) throw std::invalid_argument("room " + std::to_string(n));
  plat::FileReplace ny(fil.Path());
  std::vector<std::uint8_t> block;
  // Copies records 0..n, then the new room, then records n+1 up to the end.
  KopieraPoster(fil, 0, n + 1, ny, block);
  ny.Append(nyttRum.Bytes());
  KopieraPoster(fil, n + 1, antal, ny, block);
  // The source handle is closed before the replacement is committed over its path.
  fil.Close();
  ny.Commit();
}

void ProjektFil::TaBortRum(std::int64_t n) const {
  plat::RecordFile fil(FilNamn<IndataPost>(), IndataPost::kSize);
  fil.Open();
  const std::int64_t antal = fil.Size();
  // Record 0 cannot be deleted. With antal 5 and n = 2, records 0, 1, 3 and 4 remain.
  if (n < 1 || n >= antal) throw std::invalid_argument("room " + std::to_string(n));
  plat::FileReplace ny(fil.Path());
  std::vector<std::uint8_t> block;
  KopieraPoster(fil, 0, n, ny, block);
  KopieraPoster(fil, n + 1, antal, ny, block);
  fil.Close();
  ny.Commit();
}

// The member templates are defined only in this file, so each record type used elsewhere must be
// listed here, or its calls have no definition to link against.
#define KALORVIK_PROJEKT_FIL_POST(Post)                                   \
  template std::string ProjektFil::FilNamn<Post>() const;                 \
  template bool ProjektFil::Finns<Post>() const;                          \
  template void ProjektFil::Skapa<Post>() const;                          \
  template void ProjektFil::Skapa<Post>(const std::vector<Post>&) const;  \
  template std::int64_t ProjektFil::AntalPoster<Post>(Atkomst) const;     \
  template Post ProjektFil::Las<Post>(std::int64_t) const;                \
  template void ProjektFil::Skriv<Post>(std::int64_t, const Post&) const; \
  template std::vector<Post> ProjektFil::LasAlla<Post>() const;
KALORVIK_PROJEKT_FIL_POST(IndataPost)
KALORVIK_PROJEKT_FIL_POST(FelPost)
KALORVIK_PROJEKT_FIL_POST(MangdPost)
KALORVIK_PROJEKT_FIL_POST(SenastFilPost)
#undef KALORVIK_PROJEKT_FIL_POST

}  // namespace project
