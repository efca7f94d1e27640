// The Qt tests' own main: the offscreen platform unless one was chosen, one Ui for all.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include "platform/qt/ui.h"
#include "platform_qt/qt_test_support.h"

namespace {
plat::qt::Ui* theUi = nullptr;

// The offscreen platform cannot raise windows and says so at every show.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("does not support raise"))) return;
  qt_message_output(type, context, message);
}
}  // namespace

plat::qt::Ui& TheUi() { return *theUi; }

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // As on a Swedish desktop: Qt's dialogs take their language, sizes and dates from the system.
  qputenv("LC_ALL", "sv_SE.UTF-8");
  qputenv("LANGUAGE", "sv");
  qInstallMessageHandler(QuietHandler);
  testing::InitGoogleTest(&argc, argv);
  plat::qt::Ui ui(argc, argv);
  theUi = &ui;
  const int result = RUN_ALL_TESTS();
  theUi = nullptr;
  return result;
}
