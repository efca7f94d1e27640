// DirectoryListBox -> QTreeWidget: the path down to the chosen directory as open folders, one
// inside the other, and the directories inside it as closed folders below it. A click on a
// folder, or Enter on the one the arrow keys reached, chooses it; the arrow keys alone only
// move the highlight. The choice reaches the model once the click has been handled, since the
// model's answer rebuilds the tree under the item clicked.
#include <QApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <vector>

#include "platform/directory_list_box.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/qt_convert.h"

namespace plat::qt {

namespace {

constexpr int kEntryRole = Qt::UserRole;

class DirectoryListBinding : public Binding {
 public:
  DirectoryListBinding(DirectoryListBox& list, QTreeWidget* tree)
      : Binding(list, tree), tree_(tree) {
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setRootIsDecorated(false);
    tree_->setIndentation(12);
    tree_->setItemsExpandable(false);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(tree_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Choose(item); });
    connect(tree_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Choose(item); });
    Refresh();
  }

 private:
  DirectoryListBox& Model() const { return *static_cast<DirectoryListBox*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    if (change.what != Change::Items) return false;
    ShowEntries();
    return true;
  }

  void Sync() override { ShowEntries(); }

  void Choose(QTreeWidgetItem* item) {
    if (!control_ || IsWriting() || !item) return;
    const int index = item->data(0, kEntryRole).toInt();
    QMetaObject::invokeMethod(
        this,
        [this, index] {
          if (control_) Model().UserChoose(index);
        },
        Qt::QueuedConnection);
  }

  void ShowEntries() {
    tree_->clear();
    const QIcon open = tree_->style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = tree_->style()->standardIcon(QStyle::SP_DirClosedIcon);
    std::vector<QTreeWidgetItem*> atLevel;
    const auto& entries = Model().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const DirectoryListBox::Entry& e = entries[i];
      const auto level = static_cast<std::size_t>(e.level);
      auto* item = level == 0 || level > atLevel.size() ? new QTreeWidgetItem(tree_)
                                                        : new QTreeWidgetItem(atLevel[level - 1]);
      item->setText(0, ToQ(e.name));
      item->setToolTip(0, ToQ(e.path));
      item->setIcon(0, e.open ? open : closed);
      item->setData(0, kEntryRole, static_cast<int>(i));
      atLevel.resize(level);
      atLevel.push_back(item);
    }
    tree_->expandAll();
    const int chosen = Model().ChosenIndex();
    if (chosen >= 0) {
      QTreeWidgetItem* item = ItemOf(chosen);
      tree_->setCurrentItem(item);
      tree_->scrollToItem(item);
    }
  }

  QTreeWidgetItem* ItemOf(int index) const {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
      if ((*it)->data(0, kEntryRole).toInt() == index) return *it;
    return nullptr;
  }

  QTreeWidget* tree_;
};

}  // namespace

QWidget* BindDirectoryList(DirectoryListBox& list, QWidget* parent) {
  auto* tree = new QTreeWidget(parent);
  new DirectoryListBinding(list, tree);
  return tree;
}

}  // namespace plat::qt
