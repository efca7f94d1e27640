// The user list: each user's or job number's last project directory, kept in the user file
// beside the program, which a sibling program edits too.
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/application.h"
#include "platform/record_file.h"
#include "project/anvandar_post.h"
#include "project/record_io.h"
#include "ui/main_window/filhantering/projekt_namn.h"
#include "ui/main_window/main_window.h"

using project::AnvandarPost;

namespace {

// A to Z taken as a to z; every other character, Å, Ä and Ö too, compared as it stands.
bool LikaUtomVersaler(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  const auto liten = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (liten(a[i]) != liten(b[i])) return false;
  return true;
}

struct Traff {
  std::int64_t n;
  AnvandarPost post;
};

// The first record from the first on that `passar`; the file stays open for the caller.
std::optional<Traff> ForstaPost(plat::RecordFile& fil,
                                const std::function<bool(const AnvandarPost&)>& passar) {
  const std::int64_t antal = fil.Size();
  for (std::int64_t n = 0; n < antal; ++n) {
    AnvandarPost post = project::ReadPost<AnvandarPost>(fil, n);
    if (passar(post)) return Traff{n, post};
  }
  return std::nullopt;
}

// The directory as the record can hold it unchanged: a path cut to the field or holding a
// character the file cannot store would name another directory, so the nearest directory
// above it that fits is stored instead.
std::string LagringsbarKatalog(const std::string& katalog) {
  for (std::filesystem::path p(katalog); !p.empty(); p = p.parent_path()) {
    AnvandarPost prov;
    prov.SetBibliotek(p.string());
    if (prov.Bibliotek() == p.string()) return p.string();
    if (p == p.parent_path()) break;
  }
  return "";
}

}  // namespace

void TForm1::NyAnvButtonClick() {
  if (UserComboBox.Text().empty()) {
    Owner().Beep();
    Owner().ShowMessage("Skriv in användarnamn först");
    return;
  }
  AnvandarPost ny;
  ny.SetAnvandarNamn(UserComboBox.Text());
  if (!Projekt.ProjektFilNamn.empty())
    ny.SetBibliotek(LagringsbarKatalog(projekt_namn::Katalog(Projekt.ProjektFilNamn)));
  plat::RecordFile fil(Projekt.AnvandarFilNamn, AnvandarPost::kSize);
  fil.Open();
  if (ForstaPost(fil, [&](const AnvandarPost& post) {
        return LikaUtomVersaler(post.AnvandarNamn(), ny.AnvandarNamn());
      })) {
    fil.Close();
    Owner().Beep();
    Owner().ShowMessage("Användare med detta namn finns redan");
    return;
  }
  project::WritePost(fil, fil.Size(), ny);
  fil.Close();
  UserComboBox.AddItem(ny.AnvandarNamn());
}

void TForm1::UserComboBoxClick() {
  OpenDialog1.initialDir = Projekt.ProgramKatalog;
  const std::string namn = UserComboBox.Text();
  if (namn.empty()) return;
  plat::RecordFile fil(Projekt.AnvandarFilNamn, AnvandarPost::kSize);
  fil.OpenReadOnly();
  const std::optional<Traff> traff = ForstaPost(fil, [&](const AnvandarPost& post) {
    return post.AnvandarNamn() == namn && !post.Bibliotek().empty();
  });
  fil.Close();
  if (traff) {
    OpenDialog1.initialDir = traff->post.Bibliotek();
    OpenDialog1.fileName.clear();
  }
  OpenButtonClick();
}

void TForm1::UserComboBoxDblClick() {
  const std::string namn = UserComboBox.Text();
  if (namn.empty()) return;
  plat::RecordFile fil(Projekt.AnvandarFilNamn, AnvandarPost::kSize);
  fil.OpenReadOnly();
  const std::optional<Traff> traff =
      ForstaPost(fil, [&](const AnvandarPost& post) { return post.AnvandarNamn() == namn; });
  fil.Close();
  if (traff) Owner().ShowMessage("Senast använda bibliotek är\r" + traff->post.Bibliotek());
}

void TForm1::UserInfoUpDate() {
  const std::string namn = UserComboBox.Text();
  if (namn.empty()) return;
  plat::RecordFile fil(Projekt.AnvandarFilNamn, AnvandarPost::kSize);
  fil.Open();
  std::optional<Traff> traff =
      ForstaPost(fil, [&](const AnvandarPost& post) { return post.AnvandarNamn() == namn; });
  if (traff) {
    traff->post.SetBibliotek(LagringsbarKatalog(projekt_namn::Katalog(Projekt.ProjektFilNamn)));
    project::WritePost(fil, traff->n, traff->post);
  }
  fil.Close();
}
