// The base of every control model: identity, containment, the common properties, and the
// observer through which a renderer follows model changes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/colors.h"

namespace plat {

class Form;
class Container;
class Application;

using Handler = std::function<void()>;

// What changed in a control; a renderer re-reads the named property.
enum class Change {
  Text,
  Caption,
  Enabled,
  Visible,
  Color,
  FontColor,
  Hint,
  ReadOnly,
  MaxLength,
  Items,
  ItemIndex,
  Checked,
  Value,
  Limits,
  Style,
  DropDown,
  Cell,
  RowCount,
  ColCount,
  ColWidth,
  CurrentCell,
  TopRow,
  Selection,
  EditorText,
  ActivePage,
  Lines,
  Focus,
  Geometry,
  Layout,
  Font,
  Show,
  Hide,
  Repaint,
  Size
};

struct ChangeInfo {
  Change what;
  int col = -1;
  int row = -1;
};

class Control;

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ModelChanged(Control& control, const ChangeInfo& change) = 0;
  // The control is going away; a renderer drops its reference.
  virtual void ModelDestroyed(Control&) {}
};

enum class MouseButton { Left, Right, Middle };

// A hint to the renderer where this control sits in its container's layout.
struct Placement {
  int row = -1;  // grid layouts: cell; -1 means "next in order"
  int col = -1;
  int rowSpan = 1;
  int colSpan = 1;
  int stretch = 0;   // share of spare room along the container's main direction
  int minWidth = 0;  // pixels; 0 leaves it to the renderer
  int minHeight = 0;
  int fixedWidth = 0;
  int fixedHeight = 0;
};

class Control {
 public:
  Control(Container* parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  Container* Parent() const { return parent_; }
  Form* OwnerForm() const;
  Application* App() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled here and in every container above.
  bool EffectivelyEnabled() const;
  bool Visible() const { return visible_; }
  void SetVisible(bool on);
  bool Showing() const;

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool on) { showHint_ = on; }

  Color BackColor() const { return color_; }
  void SetColor(Color c);
  Color FontColor() const { return fontColor_; }
  void SetFontColor(Color c);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool on);

  // Whether the control can hold the keyboard focus at all (speed buttons cannot).
  virtual bool CanFocus() const { return false; }
  bool Focused() const;
  void SetFocus();
  // A press on a control that can hold the focus moves the focus there first. False when an
  // exit handler kept the focus elsewhere: then the press is lost.
  bool TakeFocus();

  Placement placement;

  Handler OnEnter;
  Handler OnExit;
  Handler OnClick;
  Handler OnDblClick;
  std::function<void(MouseButton, int x, int y)> OnMouseDown;
  std::function<void(Control& source, int x, int y, bool& accept)> OnDragOver;
  std::function<void(Control& source, int x, int y)> OnDragDrop;

  // Where the renderer placed the control, in pixels: the top-left corner in the parent's
  // client area (a form: its outer frame on the screen) and the outer size; 0 until laid out.
  // A position set from code moves a form (Geometry); inside a window the layout gives each
  // control its place, and shares its parent's height out in the heights set from code (Size).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int OuterWidth() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetHeight(int height);
  // The renderer reports where its layout put the control.
  void UserPlaced(int left, int top, int width, int height);

  // Starts a drag with this control as its source; the renderer begins it once the
  // pointer has moved 4 pixels with the button held (or at once when `immediate`).
  void BeginDrag(bool immediate = false);

  // User actions, each run as one dispatched handler.
  virtual void UserClick();
  void UserDblClick();
  void UserMouseDown(MouseButton button, int x, int y);
  bool UserDragOver(Control& source, int x, int y);
  // Lands only where the last drag-over accepted.
  void UserDragDrop(Control& source, int x, int y);

  void SetObserver(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* Observer() const { return observer_; }

 protected:
  void Notify(Change what, int col = -1, int row = -1);
  // Runs `body` as the outermost handler of a user action; false when it raised.
  bool Dispatch(const std::function<void()>& body);
  static void Fire(const Handler& h) {
    if (h) h();
  }

 private:
  friend class Container;
  Container* parent_;
  std::string name_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string hint_;
  bool showHint_ = true;
  Color color_ = colors::kWindow;
  Color fontColor_ = colors::kWindowText;
  bool fontBold_ = false;
  ControlObserver* observer_ = nullptr;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
};

// How a container places its children.
enum class LayoutKind { None, Vertical, Horizontal, Grid };

class Container : public Control {
 public:
  Container(Container* parent, std::string name);
  ~Container() override;

  const std::vector<Control*>& Children() const { return children_; }
  bool Contains(const Control* c) const;  // any depth

  LayoutKind layout = LayoutKind::Vertical;
  int layoutColumns = 2;  // for Grid
  int spacing = -1;       // pixels; -1 leaves it to the renderer

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

 private:
  friend class Control;
  void Adopt(Control* child) { children_.push_back(child); }
  void Release(Control* child);
  std::vector<Control*> children_;
  std::string caption_;
};

// A plain panel; `bevel` asks for a raised frame.
class Panel : public Container {
 public:
  using Container::Container;
  bool bevel = false;
};

// A titled frame around fields.
class GroupBox : public Container {
 public:
  using Container::Container;
};

}  // namespace plat
