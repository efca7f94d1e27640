// The text of a check box or radio button stands on whatever lies behind the control, not on a
// face of its own as a button's caption does, so the style's grey for disabled text, made for
// its own default background, can all but vanish (on the dialogs' silver it does).
#pragma once

class QWidget;

namespace plat::qt {

// Disabled, the label of `w` and of the buttons inside it takes the grey halfway between the
// system's text colour and the colour behind `w`. Called again after colours change.
void GreyLabelWhenDisabled(QWidget& w);

}  // namespace plat::qt
