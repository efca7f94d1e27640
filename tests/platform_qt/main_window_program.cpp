/*
 * Implements the message watch, which polls for modal message boxes, and the fixture that starts
 * the program and waits for its main window to be active.
 */
#include "platform_qt/main_window_program.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include "platform/qt/binding.h"

MessageWatch::MessageWatch() {
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      texts.push_back(box->text().toStdString());
      // Rejecting closes the box as Esc would, so the code that opened it can return.
      box->reject();
    }
  });
  timer_.start(20);
}

QtProgram::QtProgram(const std::function<void(const TempDir&)>& beforeStart) {
  if (beforeStart) beforeStart(dir);
  program.Start({dir.File("Hus.kdi")});
  QWidget* window = plat::qt::WidgetOf(program.Form1());
  window->resize(1280, 1024);
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window));
}
