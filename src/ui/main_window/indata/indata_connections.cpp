// Which handler the events of the surface and building-part grids, the building-part list and
// the checked input fields run.
#include "ui/main_window/main_window.h"

void TForm1::ConnectGridAndFieldHandlers() {
  StringGrid1.OnSelectCell = [this](int col, int row, bool& can) {
    StringGrid1SelectCell(col, row, can);
  };
  StringGrid1.OnDrawCell = [this](int col, int row, const plat::CellDrawState& state,
                                  plat::CellPaint& paint) {
    StringGrid1DrawCell(col, row, state, paint);
  };
  StringGrid1.OnSetEditText = [this](int col, int row, const std::string& text) {
    StringGrid1SetEditText(col, row, text);
  };
  StringGrid1.OnEnter = [this] { StringGrid1Enter(); };
  StringGrid1.OnExit = [this] { StringGrid1Exit(); };
  StringGrid1.OnMouseDown = [this](plat::MouseButton button, int x, int y) {
    StringGrid1MouseDown(button, x, y);
  };
  StringGrid1.OnDragOver = [this](plat::Control& source, int x, int y, bool& accept) {
    StringGrid1DragOver(source, x, y, accept);
  };
  StringGrid1.OnDragDrop = [this](plat::Control& source, int x, int y) {
    StringGrid1DragDrop(source, x, y);
  };
  InfogaYtorSpeedButton.OnClick = [this] { InfogaYtorSpeedButtonClick(); };
  RaderaYtorSpeedButton.OnClick = [this] { RaderaYtorSpeedButtonClick(); };

  StringGrid3.OnSelectCell = [this](int col, int row, bool& can) {
    StringGrid3SelectCell(col, row, can);
  };
  StringGrid3.OnSetEditText = [this](int col, int row, const std::string& text) {
    StringGrid3SetEditText(col, row, text);
  };
  StringGrid3.OnExit = [this] { StringGrid3Exit(); };
  InfogaByggdelSpeedButton.OnClick = [this] { InfogaByggdelSpeedButtonClick(); };
  RaderaByggdelSpeedButton.OnClick = [this] { RaderaByggdelSpeedButtonClick(); };

  StringGrid4.OnMouseDown = [this](plat::MouseButton button, int x, int y) {
    StringGrid4MouseDown(button, x, y);
  };

  Flow.OnChange = [this] { FlowChange(); };
  TilluftsTempRum.OnChange = [this] { TilluftsTempRumChange(); };
  TilluftsTempAllm.OnChange = [this] { TilluftsTempAllmChange(); };
  UteTempEdit.OnChange = [this] { UteTempEditChange(); };
  NyTempLuft.OnChange = [this] { NyTempLuftChange(); };
  NyUteTemp.OnChange = [this] { NyUteTempChange(); };
  Infiltration.OnChange = [this] { InfiltrationChange(); };
  Infiltration.OnExit = [this] { InfiltrationExit(); };
  InfiltrationFoD.OnChange = [this] { InfiltrationFoDChange(); };
  InfiltrationFoD.OnExit = [this] { InfiltrationFoDExit(); };
  RumsLangd.OnChange = [this] { RumsLangdChange(); };
  RumsBredd.OnChange = [this] { RumsBreddChange(); };
  RumsHojd.OnChange = [this] { RumsHojdChange(); };
  RumsLangd.OnExit = [this] { RumsLangdExit(); };
  RumsBredd.OnExit = [this] { RumsBreddExit(); };
  RumsHojd.OnExit = [this] { RumsHojdExit(); };
  NyOms.OnExit = [this] { NyOmsExit(); };
  StringGrid9.OnExit = [this] { StringGrid9Exit(); };
  AntalLikaRum.OnChange = [this] { AntalLikaRumChange(); };
  TotalYta.OnChange = [this] { TotalYtaChange(); };
  TotalYta.OnExit = [this] { TotalYtaExit(); };
}
