/*
 * Shows a directory list beside a name field and a drive box that holds one entry. Moving to
 * another directory rewrites the name and the drive entry, and picking the drive entry moves the
 * list to that root. Deleting asks first, moves the list to the parent, and then removes the
 * directory only if it is empty. In every other case it throws IoError, and the dialog stays open.
 * The delete button starts hidden.
 */
#include "ui/katalogval/choose_dir_form.h"

#include <filesystem>
#include <system_error>

#include "platform/application.h"
#include "platform/errors.h"

using plat::Answer;
using plat::MsgButtons;
using plat::MsgIcon;

namespace fs = std::filesystem;

namespace {

// Only an empty directory goes, and only the one named: a link to a directory is none, and
// the removal itself refuses a directory that holds anything, however it came to.
void TaBortTomKatalog(const fs::path& katalog) {
  // ec turns a missing or unreadable path into a non-directory status instead of an exception, so
  // that case also gets the "är ingen katalog" error.
  std::error_code ec;
  if (!fs::is_directory(fs::symlink_status(katalog, ec)))
    throw plat::IoError("är ingen katalog", katalog.string());
  // When nothing was there, fs::remove returns false with no error. That case matches neither code
  // below and ends in the last throw.
  if (fs::remove(katalog, ec) && !ec) return;
  // Platforms report a directory that still holds entries with either of these two codes.
  if (ec == std::errc::directory_not_empty || ec == std::errc::file_exists)
    throw plat::IoError("katalogen är inte tom", katalog.string());
  throw plat::IoError("kan inte radera katalogen", katalog.string());
}

}  // namespace

TChooseDirForm::TChooseDirForm(plat::Application& app)
    : Form(app, "ChooseDirForm", "Välj katalog") {
  borderStyle = plat::BorderStyle::Dialog;
  clientWidth = 359;
  clientHeight = 213;
  centered = true;
  fontName = "System";
  layout = plat::LayoutKind::Vertical;

  Panel1.bevel = true;
  Panel1.layout = plat::LayoutKind::Horizontal;
  Label1.showAccelChar = false;
  Label1.placement.stretch = 1;

  Falt.layout = plat::LayoutKind::Grid;
  Falt.layoutColumns = 2;
  Falt.placement.stretch = 1;
  // plats sets only row and column; spans and widths are set one by one below.
  const auto plats = [](plat::Control& c, int row, int col) {
    c.placement.row = row;
    c.placement.col = col;
  };
  plats(KatalogLabel, 0, 0);
  plats(KatalogvalLabel, 0, 1);
  plats(DirectoryListBox1, 1, 0);
  plats(Edit1, 1, 1);
  plats(EnhetLabel, 2, 1);
  plats(DriveComboBox1, 3, 1);
  plats(Knappar, 4, 1);
  // The list spans rows 1 to 4, so the name field, the drive label, the drive box and the buttons
  // stack in the second column beside it.
  DirectoryListBox1.placement.rowSpan = 4;
  DirectoryListBox1.placement.minWidth = 200;
  DirectoryListBox1.dirLabel = &Label1;
  Edit1.SetMaxLength(8);
  Edit1.placement.fixedWidth = 120;
  DriveComboBox1.SetStyle(plat::ComboStyle::DropDown);
  DriveComboBox1.placement.fixedWidth = 120;
  Knappar.layout = plat::LayoutKind::Vertical;
  Knappar.placement.stretch = 1;
  RaderaButton.placement.fixedWidth = 90;
  RaderaButton.SetVisible(false);
  BitBtn2.modalResult = plat::ModalResult::Cancel;
  BitBtn2.placement.fixedWidth = 90;

  OnActivate = [this] { FormActivate(); };
  DirectoryListBox1.OnChange = [this] { DirectoryListBox1Change(); };
  DriveComboBox1.OnClick = [this] { DriveComboBox1Click(); };
  RaderaButton.OnClick = [this] { RaderaButtonClick(); };

  // With ec, a failing current_path returns an empty path instead of throwing, and that empty
  // string is what the list is given.
  std::error_code ec;
  DirectoryListBox1.SetDirectory(fs::current_path(ec).string());
  MoveFocus(&DirectoryListBox1);
}

// The list is read again each time the dialog is activated, so directories that changed while it
// was inactive show up.
void TChooseDirForm::FormActivate() { DirectoryListBox1.Update(); }

// The last component of the path, empty for a root; the drive follows the directory.
void TChooseDirForm::DirectoryListBox1Change() {
  const fs::path katalog(DirectoryListBox1.Directory());
  Edit1.SetText(katalog.filename().string());
  const std::string rot = katalog.root_path().string();
  // The box is rebuilt only when the root changes. Moving from /usr/lib to /usr/bin keeps the
  // single entry "/", and its index is reset to 0 either way.
  if (DriveComboBox1.ItemCount() != 1 || DriveComboBox1.Item(0) != rot) {
    DriveComboBox1.ClearItems();
    DriveComboBox1.AddItem(rot);
  }
  DriveComboBox1.SetItemIndex(0);
}

void TChooseDirForm::DriveComboBox1Click() {
  // The box's only text is a root path, so choosing it sends the list to that root.
  DirectoryListBox1.SetDirectory(DriveComboBox1.Text());
}

void TChooseDirForm::RaderaButtonClick() {
  // The directory is held whole: the name in the field is only what the question shows.
  const fs::path vald(DirectoryListBox1.Directory());
  const std::string namn = vald.filename().string();
  Edit1.SetText(namn);
  if (Owner().MessageDlg("Radera " + namn + " ?", MsgIcon::Question, MsgButtons::YesNo) !=
      Answer::Yes)
    return;
  if (vald == vald.root_path()) throw plat::IoError("kan inte radera katalogen", vald.string());
  // The list moves to the parent before the removal. If TaBortTomKatalog then throws, the list
  // stays at the parent and Update is skipped.
  DirectoryListBox1.SetDirectory(vald.parent_path().string());
  TaBortTomKatalog(vald);
  // This reads the parent again, so the removed directory disappears from the list.
  DirectoryListBox1.Update();
}
