// StringGrid -> GridView; the binding passes the model's changes to the view.
#include "platform/qt/binding.h"
#include "platform/qt/bindings.h"
#include "platform/qt/grid_view.h"
#include "platform/string_grid.h"

namespace plat::qt {

namespace {

// Passes the grid model's changes on to the GridView. Enabled, Visible and Hint changes return
// false; every other change goes to the view's Show and returns true.
class GridBinding : public Binding {
 public:
  // Refresh is called in the body, once view_ is set. Any virtual hook it reaches therefore runs
  // this class's override with a valid view_.
  GridBinding(StringGrid& grid, GridView* view) : Binding(grid, view), view_(view) { Refresh(); }

  QPoint ToClient(const QWidget* from, QPoint p) const override { return view_->ToClient(from, p); }

  // The view drops its grid pointer first, so any later paint or event on it finds null and
  // returns early.
  void ModelDestroyed(Control& control) override {
    view_->Forget();
    Binding::ModelDestroyed(control);
  }

 private:
  bool Apply(const ChangeInfo& change) override {
    switch (change.what) {
      case Change::Enabled:
      case Change::Visible:
      case Change::Hint:
        return false;
      default:
        view_->Show(change);
        return true;
    }
  }
  void Sync() override { view_->ShowAll(); }
  void ApplyColors() override { view_->ShowLook(); }

  GridView* view_;
};

}  // namespace

// The binding is not kept here; only the view goes back to the caller.
QWidget* BindStringGrid(StringGrid& grid, QWidget* parent) {
  auto* view = new GridView(grid, parent);
  new GridBinding(grid, view);
  return view;
}

}  // namespace plat::qt
