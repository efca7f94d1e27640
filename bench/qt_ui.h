// The one Qt application of the benchmark program, on the offscreen platform unless another
// one was chosen; created by the first benchmark that needs it.
#pragma once

#include "platform/qt/ui.h"

namespace bench {

inline plat::qt::Ui& QtUi() {
  static plat::qt::Ui* ui = [] {
    static int argc = 1;
    static char name[] = "kalorvik_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return new plat::qt::Ui(argc, argv);
  }();
  return *ui;
}

}  // namespace bench
