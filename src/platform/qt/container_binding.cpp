// Panels (QFrame, raised when bevelled; a caption without children is shown centred), group
// boxes (QGroupBox with a maroon title) and tab sheets (a page of their page control, whose
// tab shows the caption and follows the sheet's visibility).
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/page_control.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/widget_factory.h"

namespace plat::qt {

namespace {

// This walks up past the direct parent, because a QTabWidget keeps its pages inside an inner stack
// widget. It returns null while the page belongs to no tab widget.
QTabWidget* TabsOf(QWidget* page) {
  for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs;
  return nullptr;
}

// A group box whose title is maroon while its children keep the window's text colour.
class TitledGroupBox : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QColor maroon(0x80, 0x00, 0x00);
    // Both the palette's WindowText and textColor are set, since a style may read either for the
    // title. The change lives only in this option, so the children keep the window's colours.
    option.palette.setColor(QPalette::WindowText, maroon);
    option.textColor = maroon;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
  }
};

class ContainerBinding : public Binding {
 public:
  ContainerBinding(Container& container, QWidget* widget) : Binding(container, widget) {
    ForwardMouse(widget, true);
  }

 protected:
  // The cast holds because each subclass passes its own Container kind to this constructor.
  Container& Model() const { return *static_cast<Container*>(control_); }
  void ApplyColors() override { ApplyPlainColors(widget_); }
};

class PanelBinding : public ContainerBinding {
 public:
  PanelBinding(Panel& panel, QFrame* frame) : ContainerBinding(panel, frame) {
    // A raised frame is given only with a bevel, and LayOutChildren then gets 4 as its last
    // argument instead of 0.
    if (panel.bevel) frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QLayout* layout = LayOutChildren(panel, frame, panel.bevel ? 4 : 0);
    // The label exists only for a panel built without children. Otherwise caption_ stays null and
    // Sync shows nothing.
    if (panel.Children().empty()) {
      caption_ = new QLabel(frame);
      caption_->setAlignment(Qt::AlignCenter);
      layout->addWidget(caption_);
    }
    Refresh();
  }

 private:
  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Caption) return false;
    Sync();
    return true;
  }
  void Sync() override {
    // The panel's label strips the mnemonic from the caption, while GroupBoxBinding passes the
    // caption to setTitle unchanged.
    if (caption_) caption_->setText(StripMnemonic(ToQ(Model().Caption())));
  }

  QLabel* caption_ = nullptr;
};

class GroupBoxBinding : public ContainerBinding {
 public:
  GroupBoxBinding(GroupBox& group, QGroupBox* box) : ContainerBinding(group, box), box_(box) {
    LayOutChildren(group, box_, 8);
    Refresh();
  }

 private:
  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Caption) return false;
    Sync();
    return true;
  }
  void Sync() override { box_->setTitle(ToQ(Model().Caption())); }

  QGroupBox* box_;
};

class TabSheetBinding : public ContainerBinding {
 public:
  TabSheetBinding(TabSheet& sheet, QWidget* page) : ContainerBinding(sheet, page) {
    // Unlike the other bindings, this constructor does not call Refresh. Sync does nothing until
    // the page has a QTabWidget ancestor.
    LayOutChildren(sheet, page, 8);
  }

 private:
  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Caption:
      // A hidden sheet is shown by hiding its tab rather than the page widget, so a Visible change
      // also goes through Sync.
      case Change::Visible:
        Sync();
        return true;
      default:
        return false;
    }
  }
  void Sync() override {
    QTabWidget* tabs = TabsOf(widget_);
    if (!tabs) return;
    const int index = tabs->indexOf(widget_);
    tabs->setTabText(index, ToQ(Model().Caption()));
    tabs->setTabVisible(index, Model().Visible());
  }
};

}  // namespace

QWidget* BindContainer(Container& container, QWidget* parent) {
  // A TabSheet gets a bare page and a GroupBox a TitledGroupBox. Anything else gets a QFrame,
  // which is bound only when the container is a Panel.
  if (auto* sheet = dynamic_cast<TabSheet*>(&container)) {
    auto* page = new QWidget(parent);
    new TabSheetBinding(*sheet, page);
    return page;
  }
  if (auto* group = dynamic_cast<GroupBox*>(&container)) {
    auto* box = new TitledGroupBox(parent);
    new GroupBoxBinding(*group, box);
    return box;
  }
  auto* frame = new QFrame(parent);
  if (auto* panel = dynamic_cast<Panel*>(&container)) {
    new PanelBinding(*panel, frame);
  } else {
    // A container that is neither kind still has its children laid out, with 0 as the last
    // argument, but no binding is created for it.
    LayOutChildren(container, frame, 0);
  }
  return frame;
}

}  // namespace plat::qt
