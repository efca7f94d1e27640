// An error that escapes Qt's delivery of an event, outside any handler of the program, is
// shown in words the user reads once the delivery is over, and the program goes on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <new>
#include <string>

#include "platform_qt/qt_test_support.h"

namespace {

// A view that runs out of memory while it fills itself.
class Starving : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::bad_alloc();
    return QObject::event(e);
  }
};

TEST(EventError, OutOfMemoryInAnEventIsShownInSwedish) {
  TheUi();
  Starving view;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WithModalSteps({[&](QWidget* w) {
                   auto* box = qobject_cast<QMessageBox*>(w);
                   ASSERT_NE(box, nullptr);
                   text = box->text().toStdString();
                   icon = box->icon();
                   box->accept();
                 }},
                 [&] {
                   QEvent fill(QEvent::User);
                   QCoreApplication::sendEvent(&view, &fill);
                   for (int i = 0; i < 500 && text.empty(); ++i) QTest::qWait(10);
                 });
  EXPECT_EQ(text, "Datorns minne räcker inte till.\nÅtgärden avbröts.");
  EXPECT_EQ(icon, QMessageBox::Critical);
}

}  // namespace
