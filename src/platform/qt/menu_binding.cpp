/*
 * Builds a menu bar from the MainMenu's tree of items, going down into each item that has
 * children. Children that are not MenuItems are skipped. Each item gets a separator, a submenu's
 * own action or a plain action. A MenuItemBinding, owned by that action, watches the item as its
 * observer. The binding copies the item's caption, enabled and visible state to the action and
 * turns a trigger into UserClick. Once the model is destroyed, the binding does nothing.
 */
#include "platform/qt/menu_binding.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/menu.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

// Follows one item's caption, enabled and visible state; a trigger is the item's click.
class MenuItemBinding : public QObject, public ControlObserver {
 public:
  // The binding's parent is the action, so it is deleted along with the action.
  MenuItemBinding(MenuItem& item, QAction* action)
      : QObject(action), item_(&item), action_(action) {
    item.SetObserver(this);
    connect(action_, &QAction::triggered, this, [this] {
      if (item_) item_->UserClick();
    });
    Show();
  }
  ~MenuItemBinding() override {
    // The binding detaches only while it is still the item's observer, so a newer observer stays
    // in place.
    if (item_ && item_->Observer() == this) item_->SetObserver(nullptr);
  }
  void ModelChanged(Control&, const ChangeInfo&) override {
    if (item_) Show();
  }
  void ModelDestroyed(Control&) override { item_ = nullptr; }

 private:
  void Show() {
    if (!item_->IsSeparator()) action_->setText(ToQ(item_->Caption()));
    action_->setEnabled(item_->Enabled());
    action_->setVisible(item_->Visible());
  }

  MenuItem* item_;
  QAction* action_;
};

void AddItems(Container& parent, QWidget* menu) {
  for (Control* child : parent.Children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!item) continue;
    QAction* action = nullptr;
    if (item->IsSeparator()) {
      action = new QAction(menu);
      action->setSeparator(true);
    } else if (!item->Children().empty()) {
      auto* sub = new QMenu(ToQ(item->Caption()), menu);
      AddItems(*item, sub);
      // The binding follows the submenu's own action, so the item's enabled and visible state
      // apply to the whole submenu.
      action = sub->menuAction();
    } else {
      action = new QAction(menu);
    }
    menu->addAction(action);
    new MenuItemBinding(*item, action);
  }
}

}  // namespace

QMenuBar* BuildMenuBar(MainMenu& menu, QWidget* parent) {
  auto* bar = new QMenuBar(parent);
  AddItems(menu, bar);
  return bar;
}

}  // namespace plat::qt
