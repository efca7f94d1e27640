// The main window's six pages on screen at the design client size: every control is there,
// no two neighbours overlap, no text is cut. With KALORVIK_SCREENSHOTS set to a directory,
// each page is also written there as a PNG to be looked at.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "app/program.h"
#include "platform/qt/binding.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/ui.h"
#include "platform_qt/qt_test_support.h"
#include "support/temp_dir.h"

namespace {

class PagesBackend : public plat::qt::QtBackend {
 public:
  explicit PagesBackend(std::string executable) : executable_(std::move(executable)) {}
  std::string ExecutablePath() const override { return executable_; }

 private:
  std::string executable_;
};

std::string Describe(const QWidget* w) {
  return w->metaObject()->className() + std::string(" '") + w->objectName().toStdString() + "'";
}

// Visible children of `parent` that lie side by side must not overlap, and a label, button
// or group caption must have room for its text; then the same below each child.
void ExpectTidy(const QWidget* parent) {
  QList<const QWidget*> shown;
  for (const QObject* o : parent->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w && w->isVisible() && !w->isWindow()) shown.push_back(w);
  }
  for (int i = 0; i < shown.size(); ++i) {
    const QWidget* a = shown[i];
    for (int j = i + 1; j < shown.size(); ++j) {
      const QWidget* b = shown[j];
      EXPECT_FALSE(a->geometry().intersects(b->geometry()))
          << Describe(a) << " overlaps " << Describe(b) << " in " << Describe(parent);
    }
    const auto* button = qobject_cast<const QAbstractButton*>(a);
    // Arrow buttons without a text are small on purpose.
    if (qobject_cast<const QLabel*>(a) || (button && !button->text().isEmpty())) {
      EXPECT_GE(a->width(), a->minimumSizeHint().width()) << Describe(a) << " is cut";
      EXPECT_GE(a->height(), a->minimumSizeHint().height()) << Describe(a) << " is cut";
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(a)) {
      const int captionWidth = box->fontMetrics().horizontalAdvance(box->title());
      EXPECT_GE(box->width(), captionWidth) << Describe(a) << " cuts its caption";
    }
    ExpectTidy(a);
  }
}

}  // namespace

TEST(MainWindowPages, EveryPageIsTidyAtTheDesignSize) {
  TempDir dir;
  PagesBackend backend(dir.File("kalorvik"));
  Program program(backend);
  program.Start({});
  TForm1& form = program.Form1();
  QWidget* window = plat::qt::WidgetOf(form);
  ASSERT_NE(window, nullptr);
  window->resize(774, 600);
  const char* shots = std::getenv("KALORVIK_SCREENSHOTS");
  const auto pages = form.PageControl1.Pages();
  ASSERT_EQ(pages.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(pages[static_cast<size_t>(i)]->Caption());
    form.PageControl1.SetActivePageIndex(i);
    QTest::qWait(20);
    ExpectTidy(plat::qt::WidgetOf(*pages[static_cast<size_t>(i)]));
    if (shots)
      plat::qt::GrabFormToPng(form, std::string(shots) + "/page" + std::to_string(i + 1) + ".png");
  }
  form.PageControl1.SetActivePageIndex(0);
  ExpectTidy(plat::qt::WidgetOf(form.Panel1));
}
