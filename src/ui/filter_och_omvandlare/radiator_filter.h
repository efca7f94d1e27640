// The radiator list's filter dialog: least and greatest height, width and output, and a part
// of the designation. It keeps no filter of its own: each field is copied at once into the
// list's label of the same name, which is what the list filters by. It closes as soon as it
// loses the activation and then brings the list back, which reads its catalogue again.
#pragma once

#include "platform/form.h"
#include "platform/simple_controls.h"
#include "ui/program_windows.h"

class TForm3 : public plat::Form {
 public:
  TForm3(plat::Application& app, ProgramWindows& windows);

  plat::Label Tom{this, "Tom", ""};
  plat::Label HojdRubrik{this, "HojdRubrik", "Höjd"};
  plat::Label BreddRubrik{this, "BreddRubrik", "Bredd"};
  plat::Label EffektRubrik{this, "EffektRubrik", "Effekt"};
  plat::Label MinRubrik{this, "MinRubrik", "Min."};
  plat::Edit MinHojd{this, "MinHojd"};
  plat::Edit MinBredd{this, "MinBredd"};
  plat::Edit MinEffekt{this, "MinEffekt"};
  plat::Label MaxRubrik{this, "MaxRubrik", "Max"};
  plat::Edit MaxHojd{this, "MaxHojd"};
  plat::Edit MaxBredd{this, "MaxBredd"};
  plat::Edit MaxEffekt{this, "MaxEffekt"};
  plat::Label BetRubrik{this, "BetRubrik", "Bet."};
  plat::Edit Beteckning{this, "Beteckning"};

  // A field changed since the dialog was last closed.
  bool FilterAndrat = false;

 private:
  void SetUpWindow();
  // Every field's change handler: the list's label of the same name takes the field's text.
  void FaltChange(plat::Edit& falt, plat::Label TForm2::*etikett);
  void FormDeactivate();
  void FormClose(plat::CloseAction& action);

  ProgramWindows& windows_;
  bool stanger_ = false;
};
