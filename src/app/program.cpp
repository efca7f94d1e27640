/*
 * Owns every window and builds them in a fixed start-up order, registering each in the shared
 * window table as soon as it exists so that later windows and creation handlers can reach it. The
 * first splash stays up until the main window's creation handler releases it, and the main window
 * is shown only after all others exist.
 */
#include "app/program.h"

Program::Program(plat::Backend& backend) : app_(backend) {}

Program::~Program() {
  // Windows go in reverse order of creation, the main window last.
  kopRum_.reset();
  splashForm_.reset();
  nfaktor_.reset();
  form3_.reset();
  form2_.reset();
  strakDlg_.reset();
  chooseDirForm_.reset();
  aboutBox_.reset();
  // The first splash is reset before the main window, against declaration order, so that the main
  // window goes last.
  firstSplash_.reset();
  form1_.reset();
}

void Program::Start(const std::vector<std::string>& arguments) {
  firstSplash_ = std::make_unique<TSplashForm>(app_);
  windows_.SplashForm = firstSplash_.get();
  firstSplash_->Show();
  firstSplash_->Update();

  form1_ = std::make_unique<TForm1>(app_, windows_);
  windows_.Form1 = form1_.get();
  app_.SetMainForm(form1_.get());
  form1_->CommandLine = arguments;
  // The callback only hides the splash; it stays owned here until the destructor.
  form1_->ReleaseSplash = [this] { firstSplash_->Hide(); };
  // At this point only the splash and the main window are in the table.
  form1_->FormCreate();

  aboutBox_ = std::make_unique<TAboutBox>(app_);
  windows_.AboutBox = aboutBox_.get();
  chooseDirForm_ = std::make_unique<TChooseDirForm>(app_);
  windows_.ChooseDirForm = chooseDirForm_.get();
  strakDlg_ = std::make_unique<TStrakDlg>(app_);
  windows_.StrakDlg = strakDlg_.get();
  form2_ = std::make_unique<TForm2>(app_, windows_);
  windows_.Form2 = form2_.get();
  form2_->FormCreate();
  form3_ = std::make_unique<TForm3>(app_, windows_);
  windows_.Form3 = form3_.get();
  nfaktor_ = std::make_unique<TNfaktor>(app_);
  windows_.Nfaktor = nfaktor_.get();
  splashForm_ = std::make_unique<TSplashForm>(app_);
  // This replaces the first splash in the table, so after Start the table names this second
  // splash.
  windows_.SplashForm = splashForm_.get();
  kopRum_ = std::make_unique<TKopRum>(app_, windows_);
  windows_.KopRum = kopRum_.get();
  kopRum_->FormCreate();

  form1_->Show();
}
