// The files of a project, named by the project's path without extension: the project file
// ".kdi" of `IndataPost` records and its side files, the error file ".kf" of `FelPost`, the
// material file ".kmd" of `MangdPost` and the last-source file ".kxl" of `SenastFilPost`. The
// extension is always added, never put in place of one, since a project's name may hold a
// point. Every window and report reaches these files through this object.
//
// No file is kept open: each operation opens what it needs, does its work and closes it on
// every path, so no file outlives the handler that asked. Every failure raises plat::IoError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_lock.h"
#include "project/fel_post.h"
#include "project/indata_post.h"

namespace project {

// The project file's state as the file system tells it: every write changes its size or the
// time of its last change. A file that does not exist has a stamp of its own.
struct FilStampel {
  bool finns = false;
  std::uintmax_t storlek = 0;
  std::filesystem::file_time_type andrad{};
  bool operator==(const FilStampel&) const = default;
};

// How a count opens the file. A count that the operation's writing follows opens for writing,
// so a file that cannot be written stops the operation before it has done anything.
enum class Atkomst { Las, LasOchSkriv };

class ProjektFil {
 public:
  // Records read or written by one call in a pass over a whole file: about 330 KB of rooms,
  // few enough to stay in the processor's cache while the pass works on them.
  static constexpr std::int64_t kBlockPoster = 64;

  explicit ProjektFil(std::string projektFilNamn);

  const std::string& ProjektFilNamn() const { return projektFilNamn_; }

  // The file of `Post` records: IndataPost, FelPost, MangdPost or SenastFilPost.
  template <class Post>
  std::string FilNamn() const;
  // True for an existing file that is not a directory.
  template <class Post>
  bool Finns() const;
  // Whether the project file is there but holds nothing, as a creation killed before it wrote
  // left it in older programs: no project, made anew as a missing one is.
  bool Tom() const;
  // The file anew and empty; an existing one is emptied.
  template <class Post>
  void Skapa() const;
  // The file anew holding exactly `poster`, in order, replaced whole (plat::FileReplace): a
  // failure, or a kill at any moment, leaves the file before or this one, never a part of it.
  template <class Post>
  void Skapa(const std::vector<Post>& poster) const;
  // Whole records only; a file that does not exist cannot be counted.
  template <class Post>
  std::int64_t AntalPoster(Atkomst atkomst = Atkomst::Las) const;
  template <class Post>
  Post Las(std::int64_t n) const;
  // Record n, 0 <= n <= AntalPoster(); n = AntalPoster() appends.
  template <class Post>
  void Skriv(std::int64_t n, const Post& post) const;
  // Every record in file order, read in blocks.
  template <class Post>
  std::vector<Post> LasAlla() const;

  // The project file: record 0 holds the general data, record n (n >= 1) room n.
  std::int64_t AntalRum(Atkomst atkomst = Atkomst::Las) const;  // 0 for an empty file
  IndataPost LasAllmant() const { return Las<IndataPost>(0); }
  void SkrivAllmant(const IndataPost& post) const { Skriv(0, post); }
  // Room n >= 1; record 0 is no room (std::invalid_argument).
  IndataPost LasRum(std::int64_t n) const;
  void SkrivRum(std::int64_t n, const IndataPost& post) const;
  // Shows every room in file order, room 1 first, read in blocks; the file is only read.
  void LasVarjeRum(const std::function<void(std::int64_t n, const IndataPost&)>& besok) const;
  // The same pass showing each room where it lies in the block read, without a copy.
  void LasVarjeRum(const std::function<void(std::int64_t n, IndataVy)>& besok) const;
  // The same for rooms `forsta` <= n < `slut` alone, 1 <= forsta <= slut (else
  // std::invalid_argument); a room beyond the file's end cannot be read. Parts of a pass may
  // read side by side, each through a handle of its own.
  void LasRummen(std::int64_t forsta, std::int64_t slut,
                 const std::function<void(std::int64_t n, IndataVy)>& besok) const;

  // ---- The project as a whole: saving it under another name and deleting it ----
  // Whether `annan`'s project file is this one's, also under another spelling (a link, "..",
  // another letter case where the file system folds it): the files are compared, not names.
  bool SammaProjektFil(const ProjektFil& annan) const;
  // Whether one of this project's existing files is one of `annan`'s files.
  bool DelarFilMed(const ProjektFil& annan) const;
  // The project file's stamp now, to tell later whether it was written in between. Never
  // fails: a file that cannot be looked at counts as missing.
  FilStampel Stampel() const;
  // The project file copied record by record into `ny`'s project file, which it replaces
  // whole (see the passes below); a target that is a link, also one that points at no file yet,
  // keeps pointing at the file that then holds the copy. What killed writers left where the
  // copy goes is removed first (TaBortKvarlamnat).
  void KopieraTill(const ProjektFil& ny) const;
  // The same copy onto a name that nothing has: it gets the name only once it is complete
  // (plat::FileReplace::CommitNew), so a kill at any moment leaves the name without a file or
  // with the whole copy. The lock on the copy, held from before it had the name; nullptr when
  // something has the name by then, which stays as it was.
  std::unique_ptr<plat::FileLock> KopieraTillNy(const ProjektFil& ny) const;
  // A new project file holding exactly `poster` (record 0 and the first room), made the same
  // way under a name that nothing has.
  std::unique_ptr<plat::FileLock> SkapaNy(const std::vector<IndataPost>& poster) const;
  // The project's files that exist: exactly the project file and its side files, project file
  // first, never found by a pattern, so another project whose name begins the same way is no
  // part of this one. A directory of such a name is no file of the project.
  std::vector<std::string> BefintligaFiler() const;

  // What killed replaces left beside the project file or its error file goes, whichever file
  // it was meant for, as the project is opened or saved under another name; what a live
  // program is still writing stays. Never fails.
  void TaBortKvarlamnat() const;

  // ---- Changes of many records: the pass over every room, a room inserted or deleted ----
  // The old file is read once in blocks and the new one written once in blocks beside it, then
  // flushed and renamed over the project file (plat::FileReplace), record 0 and every room in
  // the same file: a failure, or a kill at any moment, leaves the file before or the file after.
  // The project file is opened for writing first, so one that cannot be written fails before
  // any work. One room saved on its own (SkrivRum, SkrivAllmant) is still written in place.
  //
  // The pass over every room, room 1 first: each room is read and `steg` changes it. A step
  // that throws ends the pass with its error and leaves the files as they were. `kontroll`
  // looks at every room before its step and stops the pass the same way; its error wins over a
  // step's, so after a failing step the rooms after it are still checked. `allmant` changes
  // record 0 before the rooms. `felPoster`, asked for once every room has been computed, gives
  // the error file's new records (or refuses the change by throwing). Both new files reach the
  // disk before either takes its place, so a failure up to then changes nothing; the project
  // file goes first and the error file right after it, so a kill in between leaves the error
  // list of the project before beside the new project, which the next check rebuilds, and
  // never a list newer than its project. An error file that then cannot take its place raises
  // its error with the project already changed.
  using RumsSteg = std::function<void(IndataPost&)>;
  using RumsKontroll = std::function<void(const IndataPost&)>;
  struct Omrakning {
    RumsSteg allmant;
    RumsKontroll kontroll;
    RumsSteg steg;
    std::function<std::vector<FelPost>()> felPoster;
  };
  void RaknaOm(const Omrakning& omrakning) const;
  void RaknaOmAllaRum(const RumsSteg& steg) const;
  void RaknaOmAllaRum(const RumsKontroll& kontroll, const RumsSteg& steg) const;
  void RaknaOmAllmantOchAllaRum(const RumsSteg& allmant, const RumsSteg& steg) const;
  // `nyttRum` goes in as room n + 1 (0 <= n <= the room count): the rooms after room n move up
  // one place and the file grows by one record, in one replace, so no moment holds a room twice.
  void OppnaPlatsEfter(std::int64_t n, const IndataPost& nyttRum) const;
  // Room n goes: the rooms after it move down one place and the file loses a record.
  void TaBortRum(std::int64_t n) const;

 private:
  std::string projektFilNamn_;
};

}  // namespace project
