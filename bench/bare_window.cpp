// The yardstick of the program's start-up: a bare Qt application that shows the
// splash screen's content (its picture and its two lines of text) in one
// frameless window and ends once it is painted. Counted the same way as
// startup_counts.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "first_paint.h"

[[gnu::noinline]] int StartToFirstWindow(int argc, char** argv, const std::string& folder) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLabel window;
  window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  window.setPixmap(QPixmap(QString::fromStdString(folder + "/OndrellSplash.jpg"), "JPG"));
  window.resize(480, 480);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSizeF(9.75);
  font.setBold(true);
  QLabel version(QStringLiteral("Ver.  1.0.0"), &window);
  QLabel tail(QStringLiteral("N770TV"), &window);
  for (QLabel* l : {&version, &tail}) l->setFont(font);
  version.setGeometry(20, 50, 305, 23);
  tail.setGeometry(20, 70, 305, 47);
  window.show();
  bench::processEventsUntilPainted();
  std::fflush(nullptr);
  _exit(0);
}

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : TAVRIN_PROGRAM_DIR;
  int qtArgc = 1;
  return StartToFirstWindow(qtArgc, argv, folder);
}
