// PageControl -> QTabWidget with bold tabs. The tab bar never switches by itself: a click,
// an arrow key, Ctrl+Tab or a mnemonic asks PageControl::UserSelectPage, which may refuse,
// and the shown page follows the model.
#include <QKeyEvent>
#include <QPaintEvent>
#include <QLayout>
#include <QShortcutEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <functional>

#include "platform/form.h"
#include "platform/page_control.h"
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/grid_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/widget_factory.h"

namespace plat::qt {

namespace {

using PageRequest = std::function<void(int index)>;

// The next visible tab from `from` in direction `step`, or -1.
int NextTab(const QTabBar& bar, int from, int step) {
  for (int i = from + step; i >= 0 && i < bar.count(); i += step)
    if (bar.isTabVisible(i) && bar.isTabEnabled(i)) return i;
  return -1;
}

class PageTabBar : public QTabBar {
 public:
  PageTabBar(PageRequest request, QWidget* parent)
      : QTabBar(parent), request_(std::move(request)) {}
  int fixedWidth = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0 && index != currentIndex()) {
      request_(index);
      return;
    }
    QTabBar::mousePressEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0) return QTabBar::keyPressEvent(event);
    const int index = NextTab(*this, currentIndex(), step);
    if (index >= 0) request_(index);
  }
  void wheelEvent(QWheelEvent* event) override { event->ignore(); }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::Shortcut) {
      const auto* se = static_cast<QShortcutEvent*>(e);
      for (int i = 0; i < count(); ++i)
        if (QKeySequence::mnemonic(tabText(i)) == se->key()) {
          if (i != currentIndex()) request_(i);
          return true;
        }
    }
    return QTabBar::event(e);
  }
  QSize tabSizeHint(int index) const override {
    QSize size = QTabBar::tabSizeHint(index);
    // Never narrower than its caption in the tabs' bold font with the style's padding.
    if (fixedWidth > 0) size.setWidth(std::max(fixedWidth, size.width()));
    return size;
  }

 private:
  PageRequest request_;
};

class PageTabWidget : public QTabWidget {
 public:
  explicit PageTabWidget(QWidget* parent) : QTabWidget(parent) {
    bar_ = new PageTabBar([this](int index) { Request(index); }, this);
    QFont bold = bar_->font();
    bold.setBold(true);
    bar_->setFont(bold);
    setTabBar(bar_);
  }
  PageTabBar* Bar() const { return bar_; }
  PageRequest request;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown)) step = 1;
    if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp)) step = -1;
    if (step == 0) return QTabWidget::keyPressEvent(event);
    int index = NextTab(*bar_, currentIndex(), step);
    if (index < 0) index = NextTab(*bar_, step > 0 ? -1 : count(), step);
    if (index >= 0 && index != currentIndex()) Request(index);
  }

  // The pane's frame is drawn in bands of rows, as Qt itself would draw it but clipped to each
  // band in turn. Drawn whole, its long edges go to Qt's pool of drawing threads, and starting
  // and waking them costs more than the few hundred rows they would draw. Each pixel lies in
  // one band, so the pixels are the same.
  void paintEvent(QPaintEvent* event) override {
    if (documentMode()) return QTabWidget::paintEvent(event);
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    initStyleOption(&frame);
    frame.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &frame, this);
    constexpr int kBand = 64;
    const QRect area = event->rect();
    for (int top = area.top(); top <= area.bottom(); top += kBand) {
      painter.setClipRect(QRect(area.left(), top, area.width(), kBand).intersected(area));
      painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    }
  }

 private:
  void Request(int index) {
    if (request) request(index);
  }
  PageTabBar* bar_;
};

// Gives the pages not shown the size of the one shown and lays them out, as the original
// control kept every page sized: handlers size grid columns on pages not shown. A hidden
// widget gets its resize event only when shown, so each layout is placed here directly.
void LayOutHidden(QWidget& w) {
  w.ensurePolished();
  if (QLayout* layout = w.layout()) {
    layout->activate();
    layout->setGeometry(w.contentsRect());
  }
  if (auto* grid = dynamic_cast<GridView*>(&w)) grid->LayOutHidden();
  if (Binding* b = Binding::At(&w); b && b->Widget() == &w) b->ReportPlace();
}

void LayOutHiddenPages(QTabWidget& tabs) {
  QWidget* current = tabs.currentWidget();
  if (!current) return;
  for (int i = 0; i < tabs.count(); ++i) {
    QWidget* page = tabs.widget(i);
    if (page == current) continue;
    page->setGeometry(current->geometry());
    LayOutHidden(*page);
    for (QWidget* w : page->findChildren<QWidget*>()) LayOutHidden(*w);
  }
}

class PageControlBinding : public Binding {
 public:
  PageControlBinding(PageControl& pages, PageTabWidget* tabs) : Binding(pages, tabs), tabs_(tabs) {
    tabs_->Bar()->fixedWidth = pages.tabWidth;
    for (TabSheet* sheet : pages.Pages()) {
      QWidget* page = BuildWidget(*sheet, tabs_);
      tabs_->addTab(page, ToQ(sheet->Caption()));
      page->installEventFilter(this);
      if (Binding* b = Binding::Of(sheet)) b->Refresh();
    }
    Refresh();
  }

  // Watches the pages for the shown one's new size, which goes to the others, and the tabs
  // themselves for where they stand.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == tabs_->currentWidget())
      LayOutHiddenPages(*tabs_);
    if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) && watched == tabs_)
      ReportPlace();
    return false;
  }

  void Request(int index) {
    if (control_ && !IsWriting()) static_cast<PageControl*>(control_)->UserSelectPage(index);
  }

 private:
  PageControl& Model() const { return *static_cast<PageControl*>(control_); }

  bool Apply(const ChangeInfo& change) override {
    if (change.what == Change::Layout) {
      ShowTabWidth();
      return true;
    }
    if (change.what != Change::ActivePage) return false;
    ShowPage();
    return true;
  }

  void Sync() override { ShowPage(); }
  void ApplyColors() override {}

  void ShowPage() {
    const int index = Model().ActivePageIndex();
    if (index == tabs_->currentIndex() || index < 0 || index >= tabs_->count()) return;
    // Focus on the page being hidden leaves for the tabs first, as a user's click would.
    QWidget* focus = tabs_->window()->focusWidget();
    QWidget* old = tabs_->currentWidget();
    if (focus && old && old->isAncestorOf(focus)) tabs_->Bar()->setFocus(Qt::OtherFocusReason);
    tabs_->setCurrentIndex(index);
    // The model may have given the focus to a control of the page now shown.
    if (Form* form = control_->OwnerForm())
      if (Binding* window = Binding::Of(form))
        window->ModelChanged(*form, ChangeInfo{Change::Focus});
  }

  void ShowTabWidth() {
    PageTabBar* bar = tabs_->Bar();
    if (bar->fixedWidth == Model().tabWidth) return;
    bar->fixedWidth = Model().tabWidth;
    // The bar keeps its tabs' sizes until a tab's text is set again.
    for (int i = 0; i < bar->count(); ++i) bar->setTabText(i, bar->tabText(i));
  }

  PageTabWidget* tabs_;
};

}  // namespace

QWidget* BindPageControl(PageControl& pages, QWidget* parent) {
  auto* tabs = new PageTabWidget(parent);
  auto* binding = new PageControlBinding(pages, tabs);
  tabs->request = [binding](int index) { binding->Request(index); };
  return tabs;
}

}  // namespace plat::qt
