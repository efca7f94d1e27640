#include "platform/qt/guarded_application.h"

#include <QTimer>
#include <exception>
#include <string>

#include "platform/error_text.h"
#include "platform/qt/message_dialog.h"
#include "platform/utf8.h"

namespace plat::qt {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  std::string message;
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    message = ErrorText(e);
  } catch (...) {
    message = kUnknownError;
  }
  // A box opened here would run its loop inside a paint or a layout that is half done.
  QTimer::singleShot(0, this, [message] {
    RunMessageBox(ReadableText(message), MsgIcon::Error, MsgButtons::Ok, nullptr);
  });
  return false;
}

}  // namespace plat::qt
