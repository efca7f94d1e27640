// MainMenu -> QMenuBar: items with children become menus, the others actions; a caption of
// "-" is a separator and "&" marks the mnemonic. Items never take the focus.
#pragma once

class QMenuBar;
class QWidget;

namespace plat {
class MainMenu;
}

namespace plat::qt {

QMenuBar* BuildMenuBar(MainMenu& menu, QWidget* parent);

}  // namespace plat::qt
