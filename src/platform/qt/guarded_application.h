// The QApplication of the program. An error that escapes the delivery of an event outside any
// handler of the program (painting, a view filling itself) would end the program: it is shown
// instead, once that delivery is over, and the program goes on.
#pragma once

#include <QApplication>

namespace plat::qt {

class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace plat::qt
