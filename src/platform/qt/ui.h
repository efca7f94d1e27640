// The entry point of the Qt rendering for the program's start-up:
//
//   int main(int argc, char** argv) {
//     plat::qt::Ui ui(argc, argv);
//     plat::Application app(ui.Backend());
//     ... create the forms, run the start-up, show the main form ...
//     return ui.Run(app);
//   }
//
// A form's window and widgets are built when it is first shown (Show or ShowModal); BindAll
// builds them earlier, e.g. when code needs grid client sizes before the first show.
#pragma once

#include <memory>
#include <string>

class QApplication;
class QImage;

namespace plat {
class Application;
class Form;
}  // namespace plat

namespace plat::qt {

class QtBackend;
class EventHub;

class Ui {
 public:
  // Creates the QApplication "Kalorvik" (the X11 platform when a display is there and no
  // platform was chosen) and the backend.
  Ui(int& argc, char** argv);
  ~Ui();
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;

  QtBackend& Backend() { return *backend_; }
  void BindAll(Application& app);
  // Runs the event loop until Application::Terminate; returns the exit code.
  int Run(Application& app);

 private:
  std::unique_ptr<QApplication> qapp_;
  std::unique_ptr<QtBackend> backend_;
  EventHub* hub_;
};

// The bound window of `form` as it looks now (built when needed).
QImage GrabForm(Form& form);
// Writes that picture to a PNG file; false when it could not be written.
bool GrabFormToPng(Form& form, const std::string& path);

}  // namespace plat::qt
