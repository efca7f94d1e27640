// The program-wide window variables. Start-up fills them in creation order; a test builds
// its own set, so no two tests share a window.
#pragma once

class TForm1;
class TAboutBox;
class TChooseDirForm;
class TStrakDlg;
class TForm2;
class TForm3;
class TNfaktor;
class TSplashForm;
class TKopRum;

struct ProgramWindows {
  TForm1* Form1 = nullptr;
  TAboutBox* AboutBox = nullptr;
  TChooseDirForm* ChooseDirForm = nullptr;
  TStrakDlg* StrakDlg = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TNfaktor* Nfaktor = nullptr;
  TSplashForm* SplashForm = nullptr;
  TKopRum* KopRum = nullptr;
};
