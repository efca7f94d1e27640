// Which handler the window's own events, its menu, its top strip and its page control run;
// each page connects its own controls.
#include "ui/main_window/main_window.h"

void TForm1::ConnectHandlers() {
  Connect(OnActivate, &TForm1::FormActivate);
  Connect(OnClose, &TForm1::FormClose);
  Connect(OnKeyDown, &TForm1::FormKeyDown);
  Connect(OnConstrainedResize, &TForm1::FormConstrainedResize);
  Connect(ExitSpeedButton.OnClick, &TForm1::ExitSpeedButtonClick);
  Connect(Exit1.OnClick, &TForm1::ExitSpeedButtonClick);
  Connect(Om1.OnClick, &TForm1::Om1Click);
  Connect(New1.OnClick, &TForm1::OpenButtonClick);
  Connect(Open1.OnClick, &TForm1::OpenButtonClick);
  Connect(Materialdata1.OnClick, &TForm1::MaterialButtonClick);
  Connect(Konvertering1.OnClick, &TForm1::KonverteringButtonClick);
  Connect(Manual1.OnClick, &TForm1::Manual1Click);
  Connect(PageControl1.OnChanging, &TForm1::PageControl1Changing);
  Connect(PageControl1.OnChange, &TForm1::PageControl1Change);
  ConnectFilhantering();
  ConnectAllmannaIndata();
  ConnectIndata();
  ConnectSammanstallning();
  ConnectFelmeddelande();
  ConnectGenerellaAndringar();
}
