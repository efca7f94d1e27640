// What the main window does once when it is created, when it is closed, and the about box.
#include <filesystem>

#include "platform/application.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/record_file.h"
#include "project/anvandar_post.h"
#include "project/record_io.h"
#include "ui/main_window/main_window.h"
#include "ui/om/about_box.h"

using namespace plat;

void TForm1::FormCreate() {
  ProbeDecimalSeparator();
  SetCaption(Caption() + " version " + kVersion);
  Projekt.ProgramKatalog =
      std::filesystem::path(Owner().GetBackend().ExecutablePath()).parent_path().string();
  if (ReleaseSplash) ReleaseSplash();
  Pixels.SetCaption("Din skärmupplöning är " +
                    IntToStr(Owner().GetBackend().ScreenPixelsPerInch()) + " pixels / tum");
  // A program directory without write access is normal here: the failure is shown and the
  // rest of start-up still runs.
  Owner().Dispatch([this] { LasAnvandarFil(); });
  if (!CommandLine.empty()) Owner().Dispatch([this] { OppnaProjekt(CommandLine.front()); });
  GroupBox1.SetCaption(GroupBox1.Caption() + " - Max antal tecken " + IntToStr(Anl1.MaxLength()) +
                       " per rad");
  GroupBox2.SetCaption(GroupBox2.Caption() + " - Max antal tecken " +
                       IntToStr(Signatur.MaxLength()));
  InfoRum.SetCaption("Info - Max " + IntToStr(Info.MaxLength()) + " tkn");
}

void TForm1::LasAnvandarFil() {
  Projekt.AnvandarFilNamn = Projekt.ProgramKatalog + "/Custom.kui";
  RecordFile file(Projekt.AnvandarFilNamn, project::AnvandarPost::kSize);
  if (!RecordFile::Exists(Projekt.AnvandarFilNamn)) {
    file.Create();
    project::WritePost(file, 0, project::AnvandarPost());
    return;
  }
  file.OpenReadOnly();
  const std::int64_t count = file.Size();
  for (std::int64_t n = 0; n < count; ++n)
    UserComboBox.AddItem(project::ReadPost<project::AnvandarPost>(file, n).AnvandarNamn());
}

void TForm1::FormClose(CloseAction& action) {
  Owner().Beep();
  if (Owner().MessageDlg("Avsluta programmet?", MsgIcon::Question, MsgButtons::YesNo) ==
      Answer::No) {
    action = CloseAction::None;
    return;
  }
  FragaOmAndradMetod();
  // A failing save raises: the error is shown and the user chooses between ending without
  // saving and staying with nothing lost.
  SparaVidAvslut();
  action = CloseAction::Free;
}

void TForm1::ExitSpeedButtonClick() { Close(); }

void TForm1::Om1Click() {
  TAboutBox& about = *Windows().AboutBox;
  about.Version.SetCaption(std::string("Version ") + kVersion);
  about.ShowModal();
}
