#include "platform/qt/message_dialog.h"

#include <QMessageBox>
#include <QTimer>

#include "platform/qt/qt_convert.h"
#include "platform/qt/title_width.h"

namespace plat::qt {

namespace {

QMessageBox::Icon ToIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Warning:
      return QMessageBox::Warning;
    case MsgIcon::Error:
      return QMessageBox::Critical;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToButton(Answer answer) {
  switch (answer) {
    case Answer::Yes:
      return QMessageBox::Yes;
    case Answer::No:
      return QMessageBox::No;
    case Answer::Cancel:
      return QMessageBox::Cancel;
    case Answer::Ok:
      break;
  }
  return QMessageBox::Ok;
}

QMessageBox::StandardButtons ToButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesCancel:
      return QMessageBox::Yes | QMessageBox::Cancel;
    case MsgButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

}  // namespace

Answer RunMessageBox(const std::string& text, MsgIcon icon, MsgButtons buttons, QWidget* parent) {
  QMessageBox box(ToIcon(icon), QStringLiteral("Kalorvik"), LineBreaks(text), ToButtons(buttons),
                  parent);
  KeepTitleWhole(box);
  const Answer escape = EscapeAnswer(buttons);
  box.setEscapeButton(ToButton(escape));
  box.setDefaultButton(buttons == MsgButtons::Ok ? QMessageBox::Ok : QMessageBox::Yes);
  // The box holds every window of the program until it is answered, so it must stand above
  // them all, the stay-on-top ones included, and take the keys: a box hidden behind the
  // radiator list would leave the program dead to every click.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  QTimer::singleShot(0, &box, [&box] {
    box.raise();
    box.activateWindow();
  });
  box.exec();
  switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      return escape;
  }
}

}  // namespace plat::qt
