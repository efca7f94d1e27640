// A window: a container with a caption, its focus, its close and activate handlers, and
// modal or modeless showing. Every form lives from start-up to the end of the program.
#pragma once

#include <functional>
#include <string>

#include "platform/buttons.h"
#include "platform/control.h"

namespace plat {

class MainMenu;

enum class CloseAction { None, Hide, Free, Minimize };
// SizeToolWin: a sizeable window with the small caption of a tool palette.
enum class BorderStyle { Sizeable, Dialog, None, SizeToolWin };

struct ShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Key codes as the handlers compare them.
namespace keys {
inline constexpr int kTab = 9;
inline constexpr int kReturn = 13;
inline constexpr int kEscape = 27;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
inline constexpr int kF2 = 113;
}  // namespace keys

class Form : public Container {
 public:
  Form(Application& app, std::string name, std::string caption);
  ~Form() override;

  Application& Owner() const { return app_; }

  int clientWidth = 400;
  int clientHeight = 300;
  int minWidth = 0;  // outer frame
  int minHeight = 0;
  bool centered = true;
  // A window neither centred nor placed from code first opens where it leaves this control of
  // another window free; it opens again where it was last put.
  const Control* placedClearOf = nullptr;
  bool keyPreview = false;
  bool stayOnTop = false;
  BorderStyle borderStyle = BorderStyle::Sizeable;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;

  MainMenu* Menu() const { return menu_; }
  void SetMenu(MainMenu* menu) { menu_ = menu; }

  std::function<void()> OnCreate;
  Handler OnActivate;
  Handler OnDeactivate;  // another window of the program became the active one
  Handler OnShow;
  std::function<void(CloseAction&)> OnClose;
  std::function<void(int& key, ShiftState)> OnKeyDown;
  std::function<void(int& minW, int& minH, int& maxW, int& maxH)> OnConstrainedResize;

  // Focus. Moving it runs the exit chain of the old control and the enter chain of the new;
  // an error in an exit handler leaves the focus where it was.
  Control* FocusedControl() const { return focused_; }
  void MoveFocus(Control* target);

  bool IsShown() const { return shown_; }
  bool IsModal() const { return modal_; }
  void Show();
  ModalResult ShowModal();
  void Hide();
  // Draws the shown window at once, before the program goes on (the splash window).
  void Update() { Notify(Change::Repaint); }
  // Asks OnClose; the main form's close ends the program. When the main form's OnClose raises,
  // the error is shown and the user chooses between ending without saving and staying.
  // Returns whether it closed.
  bool Close();
  ModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(ModalResult result);

  // User actions from the renderer.
  void UserFocus(Control* target);
  void UserKeyDown(int& key, ShiftState shift);
  bool UserClose();
  void UserActivated();

 private:
  Application& app_;
  MainMenu* menu_ = nullptr;
  Control* focused_ = nullptr;
  Control* chain_ = nullptr;    // how far the enter and exit handlers have run; null: the form
  Control* settled_ = nullptr;  // the focus once the last move's exit handlers all ran
  bool shown_ = false;
  bool modal_ = false;
  ModalResult modalResult_ = ModalResult::None;
  unsigned focusMoves_ = 0;
};

}  // namespace plat
