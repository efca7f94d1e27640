// One generic binding per control kind; each returns the widget it built under `parent`.
#pragma once

class QWidget;

namespace plat {
class Edit;
class SpinEdit;
class Memo;
class ComboBox;
class CheckBox;
class RadioGroup;
class Label;
class Image;
class SpeedButton;
class SpinButton;
class Container;
class PageControl;
class StringGrid;
class DirectoryListBox;
}  // namespace plat

namespace plat::qt {

QWidget* BindEdit(Edit& edit, QWidget* parent);
QWidget* BindSpinEdit(SpinEdit& spin, QWidget* parent);
QWidget* BindMemo(Memo& memo, QWidget* parent);
QWidget* BindComboBox(ComboBox& combo, QWidget* parent);
QWidget* BindCheckBox(CheckBox& box, QWidget* parent);
QWidget* BindRadioGroup(RadioGroup& group, QWidget* parent);
QWidget* BindLabel(Label& label, QWidget* parent);
QWidget* BindImage(Image& image, QWidget* parent);
// Speed buttons and buttons (a Button takes the focus, a speed button never does).
QWidget* BindButton(SpeedButton& button, QWidget* parent);
QWidget* BindSpinButton(SpinButton& spin, QWidget* parent);
// Panels, group boxes and tab sheets.
QWidget* BindContainer(Container& container, QWidget* parent);
QWidget* BindPageControl(PageControl& pages, QWidget* parent);
QWidget* BindStringGrid(StringGrid& grid, QWidget* parent);
QWidget* BindDirectoryList(DirectoryListBox& list, QWidget* parent);

}  // namespace plat::qt
