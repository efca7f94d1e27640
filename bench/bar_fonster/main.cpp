// The floor of start-up: a Qt program that shows one empty window, draws it and ends, on the
// offscreen platform unless another one was chosen.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QWidget window;
  window.resize(800, 600);
  window.show();
  window.repaint();
  QApplication::processEvents();
  // Ends as the start-up benchmark's process does, as soon as the window is drawn.
  std::_Exit(0);
}
