// Which handler each control's events run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectHandlers() {
  OnActivate = [this] { FormActivate(); };
  OnClose = [this](plat::CloseAction& action) { FormClose(action); };
  ExitSpeedButton.OnClick = [this] { ExitSpeedButtonClick(); };
  Exit1.OnClick = [this] { ExitSpeedButtonClick(); };
  Om1.OnClick = [this] { Om1Click(); };
  ConnectOppnaProjektHandlers();
  ConnectRumOchFlikarHandlers();
  ConnectRumsEffektHandlers();
  ConnectInfiltrationMetodHandlers();
  ConnectGridAndFieldHandlers();
}
