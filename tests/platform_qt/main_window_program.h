// The program on the real backend for the main window's Qt tests: a program directory of the
// test's own, a Swedish locale, a new project named on the command line, and message boxes
// noted and closed as Esc closes them.
#pragma once

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_locale.h"
#include "support/temp_dir.h"

class TestBackend : public plat::qt::QtBackend {
 public:
  explicit TestBackend(std::string executable) : executable_(std::move(executable)) {}
  std::string ExecutablePath() const override { return executable_; }
  const plat::Locale& GetLocale() const override { return swedish_; }

 private:
  std::string executable_;
  plat::qt::QtLocale swedish_{QLocale(QLocale::Swedish, QLocale::Sweden)};
};

// Message boxes would wait for a user: each is noted and closed as Esc closes it.
class MessageWatch {
 public:
  MessageWatch();
  std::vector<std::string> texts;

 private:
  QTimer timer_;
};

// The program started with a new project "Hus.kdi", its main window shown and active.
// `beforeStart` may put files into the program directory first.
struct QtProgram {
  explicit QtProgram(const std::function<void(const TempDir&)>& beforeStart = {});
  TempDir dir;
  TestBackend backend{dir.File("kalorvik")};
  Program program{backend};
};
