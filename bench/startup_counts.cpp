// Starts the program as its main() does, up to its first window shown and
// painted (the terms of use, or the splash screen when the settings no longer
// ask for them), and ends there: for counting instructions under callgrind and
// for the memory in use after start-up (printed in kB on standard error).
//   startup_counts [program folder]   (build/program when none is given)
// The commands are in bench/README.md; bare_window is the yardstick.
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

#include "first_paint.h"
#include "windows/app/application.h"
#include "windows/ui/seams.h"

namespace {

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

}  // namespace

// What callgrind counts (--toggle-collect=StartToFirstWindow): the program's
// own start, from the application object to the first window on the screen.
[[gnu::noinline]] int StartToFirstWindow(int argc, char** argv, const std::string& folder) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setQuitOnLastWindowClosed(false);
  ui::runGuarded([&] { Main(folder); });
  bench::processEventsUntilPainted();
  std::fprintf(stderr, "resident after start-up: %ld kB\n", residentKilobytes());
  // Ends here, as if the user had closed everything: tearing down is not start-up.
  std::fflush(nullptr);
  _exit(0);
}

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : TAVRIN_PROGRAM_DIR;
  int qtArgc = 1;
  return StartToFirstWindow(qtArgc, argv, folder);
}
