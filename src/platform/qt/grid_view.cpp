#include "platform/qt/grid_view.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/form.h"
#include "platform/qt/form_window.h"
#include "platform/qt/grid_cell_painter.h"
#include "platform/qt/grid_editor.h"
#include "platform/qt/grid_heading.h"
#include "platform/qt/grid_table_model.h"
#include "platform/qt/length_bound.h"
#include "platform/qt/qt_convert.h"
#include "platform/string_grid.h"

namespace plat::qt {

namespace {

// Draws every movable cell through the grid model's own drawing and draw handler.
class GridDelegate : public QStyledItemDelegate {
 public:
  GridDelegate(GridView& view, GridTableModel& model)
      : QStyledItemDelegate(&view), view_(view), model_(model) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    if (const StringGrid* grid = view_.Grid())
      PaintGridCell(*painter, option.rect, *grid, index.column(), model_.GridRow(index.row()),
                    view_.HasFocus(), view_.font(), view_.palette());
  }

 private:
  GridView& view_;
  GridTableModel& model_;
};

MouseButton ToButton(Qt::MouseButton b) {
  if (b == Qt::RightButton) return MouseButton::Right;
  if (b == Qt::MiddleButton) return MouseButton::Middle;
  return MouseButton::Left;
}

}  // namespace

struct GridView::Writing {
  explicit Writing(GridView& v) : v_(v) { ++v_.writing_; }
  ~Writing() { --v_.writing_; }
  GridView& v_;
};

GridView::GridView(StringGrid& grid, QWidget* parent)
    : QTableView(parent),
      grid_(&grid),
      model_(new GridTableModel(grid, this)),
      heading_(new GridHeading(*this)),
      editor_(new GridEditor(*this, viewport())) {
  // The heading first: set after the model, it would replace a default heading that had
  // already been connected to the model only to be thrown away.
  setHorizontalHeader(heading_);
  setModel(model_);
  setItemDelegate(new GridDelegate(*this, *model_));
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAutoScroll(false);
  setCornerButtonEnabled(false);
  setWordWrap(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setFocusPolicy(Qt::StrongFocus);

  connect(heading_, &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    if (!writing_) UserColumnResized(col, size);
    PlaceEditor();
  });
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (!writing_) UserScrolled(value);
  });
  connect(editor_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (grid_ && !writing_) grid_->UserEditText(FromQ(text));
  });
}

GridView::~GridView() = default;

void GridView::Forget() {
  grid_ = nullptr;
  editor_->hide();
  model_->Forget();
}

int GridView::LineWidth() const { return grid_ ? std::max(grid_->gridLineWidth, 0) : 0; }

int GridView::HeadingHeight() const {
  return grid_ ? grid_->FixedRows() * (grid_->defaultRowHeight + LineWidth()) : 0;
}

QPoint GridView::ToClient(const QWidget* from, QPoint p) const {
  // The heading ends where the viewport starts, so one mapping serves both.
  const QPoint inView = from == this ? p : from->mapTo(this, p);
  return {inView.x() - viewport()->x() + horizontalOffset(),
          inView.y() - viewport()->y() + HeadingHeight()};
}

bool GridView::HasFocus() const { return hasFocus() || editor_->hasFocus(); }

void GridView::Show(const ChangeInfo& change) {
  if (!grid_) return;
  Writing writing(*this);
  switch (change.what) {
    case Change::Cell:
      if (change.row < grid_->FixedRows()) heading_->viewport()->update();
      else model_->CellChanged(change.col, change.row);
      break;
    case Change::RowCount:
      ShowRows();
      ShowCurrent();
      break;
    case Change::ColCount:
      ShowColumns();
      ShowCurrent();
      break;
    case Change::ColWidth:
      ShowColWidth(change.col);
      break;
    case Change::CurrentCell:
    case Change::Selection:
      ShowCurrent();
      break;
    case Change::TopRow:
      ShowTopRow();
      break;
    case Change::EditorText:
      ShowEditor();
      break;
    case Change::Color:
    case Change::FontColor:
    case Change::Font:
      ShowLook();
      break;
    case Change::Repaint:
      heading_->viewport()->update();
      viewport()->update();
      break;
    default:
      break;
  }
}

void GridView::ShowAll() {
  if (!grid_) return;
  Writing writing(*this);
  ShowLook();
  ShowRows();
  ShowColumns();
  ShowCurrent();
}

void GridView::ShowLook() {
  if (!grid_) return;
  Writing writing(*this);
  const int line = LineWidth();
  setShowGrid(line > 0);
  verticalHeader()->setDefaultSectionSize(grid_->defaultRowHeight + line);
  heading_->setVisible(grid_->FixedRows() > 0);
  heading_->setFixedHeight(HeadingHeight());
  setHorizontalScrollBarPolicy(grid_->verticalScrollBarOnly ? Qt::ScrollBarAlwaysOff
                                                            : Qt::ScrollBarAsNeeded);
  QPalette pal = palette();
  const QPalette base = QApplication::palette(this);
  pal.setColor(QPalette::Base, ToQColor(grid_->BackColor(), base));
  pal.setColor(QPalette::Text, ToQColor(grid_->FontColor(), base));
  setPalette(pal);
  QFont f = font();
  f.setBold(grid_->FontBold());
  setFont(f);
  viewport()->update();
  heading_->viewport()->update();
}

void GridView::ShowRows() { model_->SyncRows(); }

void GridView::ShowColumns() {
  model_->SyncColumns();
  for (int c = 0; c < grid_->ColCount(); ++c) SetColWidth(c);
  // Once for all columns: each layout measures every heading anew.
  updateGeometries();
}

void GridView::ShowColWidth(int col) {
  SetColWidth(col);
  // The view would update its scroll range only from the event loop; a move that follows at
  // once must already scroll over the new widths.
  updateGeometries();
}

void GridView::SetColWidth(int col) {
  if (col < 0 || col >= model_->columnCount()) return;
  const int width = grid_->ColWidth(col);
  // A hidden column keeps its grid line, as the model's mouse-to-cell counts it.
  heading_->setSectionResizeMode(
      col, width > 0 && grid_->options.colSizing ? QHeaderView::Interactive : QHeaderView::Fixed);
  heading_->resizeSection(col, width + LineWidth());
}

void GridView::ShowCurrent() {
  const int row = model_->TableRow(grid_->Row());
  const QModelIndex current = model_->index(row, grid_->Col());
  if (current.isValid() && current != currentIndex())
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  if (current.isValid()) {
    // Bring the current column into view; rows follow the model's TopRow.
    const int left = heading_->sectionPosition(current.column());
    const int right = left + heading_->sectionSize(current.column());
    int offset = horizontalScrollBar()->value();
    if (left < offset) offset = left;
    else if (right > offset + viewport()->width())
      offset = std::min(left, right - viewport()->width());
    horizontalScrollBar()->setValue(offset);
  }
  ShowTopRow();
  ShowEditor();
  viewport()->update();
}

void GridView::ShowTopRow() {
  const int value = grid_->TopRow() - grid_->FixedRows();
  // Rows added in the same handler widen the scroll range only at the view's next layout;
  // lay out now so the new top row is not cut to the old range.
  if (value > verticalScrollBar()->maximum()) executeDelayedItemsLayout();
  if (verticalScrollBar()->value() != value) verticalScrollBar()->setValue(value);
}

void GridView::ShowEditor() {
  const bool open = grid_->EditorMode() && grid_->Row() >= grid_->FixedRows();
  if (!open) {
    if (editor_->isVisible()) {
      if (editor_->hasFocus()) setFocus(Qt::OtherFocusReason);
      editor_->hide();
      viewport()->update();
    }
    return;
  }
  const QString text = ToQ(grid_->Cell(grid_->Col(), grid_->Row()));
  if (!editor_->isVisible()) {
    SetTextUncut(*editor_, text, grid_->EditorMaxLength(grid_->Col()));
    // Placed before it shows: a hidden editor still stands where it last closed.
    PlaceEditor();
    editor_->show();
    if (hasFocus()) editor_->setFocus(Qt::OtherFocusReason);
  } else if (editor_->text() != text) {
    const int cursor = editor_->cursorPosition();
    SetTextUncut(*editor_, text, grid_->EditorMaxLength(grid_->Col()));
    editor_->setCursorPosition(std::min<int>(cursor, text.size()));
  }
}

void GridView::PlaceEditor() {
  if (!grid_ || !grid_->EditorMode()) return;
  const QModelIndex current = model_->index(model_->TableRow(grid_->Row()), grid_->Col());
  editor_->setGeometry(visualRect(current));
}

void GridView::ReportSize() {
  if (!grid_) return;
  grid_->clientWidth = viewport()->width();
  grid_->clientHeight = viewport()->height() + HeadingHeight();
  const bool shown = verticalScrollBar()->isVisibleTo(this);
  if (shown == grid_->verticalScrollBarShown) return;
  grid_->verticalScrollBarShown = shown;
  if (auto* form = dynamic_cast<FormWindow*>(window())) form->Refit();
}

void GridView::UserScrolled(int value) {
  if (grid_) grid_->SetTopRow(grid_->FixedRows() + value);
}

void GridView::UserColumnResized(int col, int size) {
  if (grid_) grid_->UserSetColWidth(col, std::max(size - LineWidth(), 0));
}

void GridView::UserCloseEditor() {
  if (grid_) grid_->UserCloseEditor();
}

void GridView::UserMouseDown(Qt::MouseButton button, QWidget* from, QPoint pos) {
  if (!grid_) return;
  const QPoint client = ToClient(from, pos);
  grid_->UserMouseDown(ToButton(button), client.x(), client.y());
  if (grid_) drag_.Pressed(*grid_, from, pos);
}

void GridView::SelectByUser(int col, int row) {
  if (grid_ && grid_->UserSelectCell(col, row) && grid_) grid_->UserClick();
}

void GridView::OpenEditorByUser(bool caretAtEnd) {
  if (!grid_) return;
  grid_->UserOpenEditor();
  if (caretAtEnd && editor_->isVisible()) editor_->end(false);
}

int GridView::VisibleColumn(int from, int step) const {
  for (int c = from; c >= 0 && c < grid_->ColCount(); c += step)
    if (grid_->ColWidth(c) > 0) return c;
  return -1;
}

void GridView::UserNavigate(QKeyEvent* event) {
  if (!grid_) return;
  const int first = grid_->FixedRows();
  const int last = grid_->RowCount() - 1;
  const int page = std::max(grid_->VisibleRowCount(), 1);
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  int col = grid_->Col();
  int row = grid_->Row();
  switch (event->key()) {
    case Qt::Key_Up:
      --row;
      break;
    case Qt::Key_Down:
      ++row;
      break;
    case Qt::Key_PageUp:
      row -= page;
      break;
    case Qt::Key_PageDown:
      row += page;
      break;
    case Qt::Key_Left:
      col = VisibleColumn(col - 1, -1);
      break;
    case Qt::Key_Right:
      col = VisibleColumn(col + 1, 1);
      break;
    case Qt::Key_Home:
      if (ctrl) row = first;
      col = VisibleColumn(0, 1);
      break;
    case Qt::Key_End:
      if (ctrl) row = last;
      col = VisibleColumn(grid_->ColCount() - 1, -1);
      break;
    default:
      return;
  }
  row = std::clamp(row, first, std::max(last, first));
  if (col < 0) col = grid_->Col();
  if (col != grid_->Col() || row != grid_->Row()) SelectByUser(col, row);
}

void GridView::UserTab(bool backward) {
  if (!grid_ || grid_->UserTab(backward) || !grid_) return;
  // The editor closes first, as it does when a click takes the focus elsewhere; the focus then
  // goes on from the grid, and its exit handlers run as for that click.
  UserCloseEditor();
  setFocus(Qt::OtherFocusReason);
  QAbstractScrollArea::focusNextPrevChild(!backward);
}

void GridView::mousePressEvent(QMouseEvent* event) {
  if (!grid_) return;
  const bool byThisClick = focusedByClick_;
  focusedByClick_ = false;
  // A click whose focus move was refused (an exit handler kept it elsewhere) does nothing.
  if (Form* form = grid_->OwnerForm(); form && form->FocusedControl() != grid_) return;
  const QPoint pos = event->position().toPoint();
  const QModelIndex index = indexAt(pos);
  if (event->button() == Qt::LeftButton && index.isValid()) {
    const int col = index.column();
    const int row = model_->GridRow(index.row());
    if (col == grid_->Col() && row == grid_->Row()) {
      if (!byThisClick && !grid_->EditorMode()) OpenEditorByUser(true);
    } else {
      SelectByUser(col, row);
    }
  }
  UserMouseDown(event->button(), viewport(), pos);
}

void GridView::UserMouseMoved(QMouseEvent* event) {
  drag_.Moved(event->position().toPoint(), event->buttons());
}

void GridView::UserMouseReleased() { drag_.Released(); }

void GridView::mouseMoveEvent(QMouseEvent* event) { UserMouseMoved(event); }

void GridView::mouseReleaseEvent(QMouseEvent*) { UserMouseReleased(); }

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!grid_) return;
  if (event->button() == Qt::LeftButton) grid_->UserDblClick();
}

void GridView::keyPressEvent(QKeyEvent* event) {
  if (!grid_) return;
  const bool plain =
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      UserNavigate(event);
      return;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Past the last cell or before the first the key is not the grid's: Tab goes on to the
      // next control, Ctrl+Tab to the next page, as from any other control.
      if (!grid_->UserTab(event->key() == Qt::Key_Backtab ||
                          (event->modifiers() & Qt::ShiftModifier)))
        event->ignore();
      return;
    case Qt::Key_F2:
      OpenEditorByUser(true);
      return;
    default:
      break;
  }
  const QString text = event->text();
  if (plain && grid_->options.editing && !text.isEmpty() && text.at(0).isPrint()) {
    // Typing opens the editor and replaces the cell's text.
    grid_->UserOpenEditor();
    if (grid_ && editor_->isVisible()) {
      editor_->setFocus(Qt::OtherFocusReason);
      {
        Writing writing(*this);
        editor_->setText(text);
      }
      grid_->UserEditText(FromQ(text));
      return;
    }
  }
  event->ignore();
}

void GridView::focusInEvent(QFocusEvent* event) {
  focusedByClick_ = event->reason() == Qt::MouseFocusReason;
  QTableView::focusInEvent(event);
  viewport()->update();
  heading_->viewport()->update();
}

void GridView::focusOutEvent(QFocusEvent* event) {
  QTableView::focusOutEvent(event);
  viewport()->update();
}

void GridView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  if (!grid_ || LineWidth() == 0) return;
  // A hidden column is only its grid line; the line is not shown.
  QPainter painter(viewport());
  const QColor back = palette().color(QPalette::Base);
  for (int col = 0; col < grid_->ColCount(); ++col)
    if (grid_->ColWidth(col) <= 0)
      painter.fillRect(columnViewportPosition(col), 0, columnWidth(col), viewport()->height(),
                       back);
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  ReportSize();
  // A grid shown or laid out after its window was sized (a grid that was hidden) gets its
  // columns fitted to the width it has now.
  if (event->size().width() != event->oldSize().width())
    if (auto* form = dynamic_cast<FormWindow*>(window())) form->Refit();
}

bool GridView::viewportEvent(QEvent* event) {
  const bool result = QTableView::viewportEvent(event);
  if (event->type() == QEvent::Resize) ReportSize();
  return result;
}

void GridView::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void GridView::LayOutHidden() {
  updateGeometries();
  // Only a resize event places the scroll bars, and a hidden view gets none.
  QResizeEvent resize(size(), size());
  QCoreApplication::sendEvent(this, &resize);
  ReportSize();
}

void GridView::updateGeometries() {
  QTableView::updateGeometries();
  PlaceEditor();
}

}  // namespace plat::qt
