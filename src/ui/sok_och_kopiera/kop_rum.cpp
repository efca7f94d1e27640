#include "ui/sok_och_kopiera/kop_rum.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/errors.h"
#include "project/projekt_fil.h"
#include "ui/main_window/main_window.h"

using namespace plat;

TKopRum::TKopRum(Application& app, ProgramWindows& windows)
    : Form(app, "KopRum", "Fendalix Kopiera rum från annan fil"), windows_(windows) {
  SetUpWindow();
  OnActivate = [this] { FormActivate(); };
  OnDeactivate = [this] { FormDeactivate(); };
  OnConstrainedResize = [this](int& minW, int& minH, int& maxW, int& maxH) {
    FormConstrainedResize(minW, minH, maxW, maxH);
  };
  OpenSpeedButton1.OnClick = [this] { OpenSpeedButton1Click(); };
  SoekRumSpeedButton2.OnClick = [this] { SoekRumSpeedButton2Click(); };
  ComboBox1.OnClick = [this] { ComboBox1Click(); };
  ExporteraSpeedButton1.OnClick = [this] { ExporteraSpeedButton1Click(); };
  StringGrid1.OnClick = [this] { StringGrid1Click(); };
  StringGrid1.OnDblClick = [this] { StringGrid1DblClick(); };
}

void TKopRum::SetUpWindow() {
  clientWidth = 489;
  clientHeight = 240;
  centered = false;
  fontName = "Tahoma";
  layout = LayoutKind::Vertical;

  Knappar.layout = LayoutKind::Horizontal;
  OpenSpeedButton1.SetHint("Sök och öppna fil");
  OpenSpeedButton1.glyph = "open";
  GroupBox1.SetCaption("Visa överst");
  GroupBox1.layout = LayoutKind::Vertical;
  GroupBox1.placement.stretch = 1;
  ComboBox1.SetText("Rumsnamn");
  SoekRumSpeedButton2.SetHint("Sök på hela eller delar av rumsnamn");
  FilNamn.showAccelChar = false;

  StringGrid1.placement.stretch = 1;
  StringGrid1.verticalScrollBarOnly = true;
  StringGrid1.options.colSizing = false;
}

void TKopRum::FormCreate() { Gridar(); }

void TKopRum::Gridar() {
  StringGrid1.SetCell(0, 0, "Reserv");
  StringGrid1.SetCell(kNamnKolumn, 0, "RumsNr Namn");
}

// The last source is looked for beside the open project only: a source's own last-source
// file belongs to that project. A source already listed is listed again only when it was
// written since, such as the open project itself after a room was added.
void TKopRum::FormActivate() {
  OpenDialog1.filter = kFilter;
  const std::optional<std::string> senast = SenastKalla();
  if (senast && *senast != KallFilNamn) {
    KallFilNamn = *senast;
    HamtaNyKalla();
  } else if (KallanAndrad()) {
    HamtaRumsData();
  }
  if (!senast) return;
  if (TopRow == 0) TopRow = 1;
  KolumnBredd();
  StringGrid1.SetTopRow(TopRow);
}

std::optional<std::string> TKopRum::SenastKalla() {
  const TForm1& f = *windows_.Form1;
  if (!f.Projekt.FilOppen) return std::nullopt;
  const project::ProjektFil projekt = f.ProjektFilen();
  if (!projekt.Finns<project::SenastFilPost>()) return std::nullopt;
  // A damaged last-source file remembers nothing; the user chooses the source again.
  try {
    senastBuf_ = projekt.Las<project::SenastFilPost>(0);
  } catch (const IoError&) {
    return std::nullopt;
  }
  return senastBuf_.FilNamn();
}

void TKopRum::FormDeactivate() { TopRow = static_cast<std::int16_t>(StringGrid1.TopRow()); }

void TKopRum::FormConstrainedResize(int&, int&, int&, int&) { KolumnBredd(); }

// The margin holds the scroll bar, so the width it is taken from is the grid's outer one.
void TKopRum::KolumnBredd() {
  if (TopRow == 0) TopRow = 1;
  StringGrid1.SetColWidth(0, 0);
  const int rand =
      StringGrid1.verticalScrollBarShown ? Owner().GetBackend().ScrollBarWidth() + 4 : 3;
  const int bredd = StringGrid1.OuterWidth() - StringGrid1.ColWidth(0) -
                    StringGrid1.gridLineWidth * StringGrid1.ColCount() - rand;
  StringGrid1.SetColWidth(kNamnKolumn, std::max(0, bredd));
}

void TKopRum::NollStaell() {
  for (int row = 1; row < StringGrid1.RowCount(); ++row)
    for (int col = 0; col < StringGrid1.ColCount(); ++col) StringGrid1.SetCell(col, row, "");
  StringGrid1.SetRowCount(2);
  FilNamn.SetCaption("");
}

void TKopRum::StringGrid1Click() { ValdRad = StringGrid1.Row(); }

void TKopRum::StringGrid1DblClick() {
  ValdRad = StringGrid1.Row();
  ExporteraSpeedButton1Click();
}
