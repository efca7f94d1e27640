// The program: the layer's application object and every window, created in start-up order
// and living until the program ends.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"
#include "ui/filter_och_omvandlare/nfaktor.h"
#include "ui/filter_och_omvandlare/radiator_filter.h"
#include "ui/katalogval/choose_dir_form.h"
#include "ui/main_window/main_window.h"
#include "ui/om/about_box.h"
#include "ui/om/splash_form.h"
#include "ui/program_windows.h"
#include "ui/radiator_lista/radiator_lista.h"
#include "ui/sok_och_kopiera/kop_rum.h"
#include "ui/sok_och_kopiera/strak_dlg.h"

class Program {
 public:
  explicit Program(plat::Backend& backend);
  ~Program();

  // Shows the splash window, creates the windows in order (the main window's creation
  // handler runs with `arguments`) and shows the main window.
  void Start(const std::vector<std::string>& arguments);

  plat::Application& App() { return app_; }
  ProgramWindows& Windows() { return windows_; }
  TForm1& Form1() { return *form1_; }

 private:
  plat::Application app_;
  ProgramWindows windows_;
  std::unique_ptr<TSplashForm> firstSplash_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TAboutBox> aboutBox_;
  std::unique_ptr<TChooseDirForm> chooseDirForm_;
  std::unique_ptr<TStrakDlg> strakDlg_;
  std::unique_ptr<TForm2> form2_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TNfaktor> nfaktor_;
  std::unique_ptr<TSplashForm> splashForm_;
  std::unique_ptr<TKopRum> kopRum_;
};
