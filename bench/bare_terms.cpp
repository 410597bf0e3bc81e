// The floor of the start-up to the terms of use: a bare Qt application that shows what the
// terms-of-use dialog shows (the same texts, fonts, colours, places and widgets: five
// labels, the agreement in a read-only plain-text box with its scroll bar, two buttons and
// the check box) in one frameless window, and ends once it is painted. It has no settings
// and no hidden main windows. Counted the same way as startup_counts and bare_window.
#include <QApplication>
#include <QCheckBox>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "first_paint.h"
#include "windows/startup/agreement.h"

namespace {

int px(double twips) { return static_cast<int>(std::lround(twips * qApp->primaryScreen()->logicalDotsPerInchY() / 1440)); }

void place(QWidget& w, double left, double top, double width, double height)
{
    w.setGeometry(px(left), px(top), px(width), px(height));
}

QFont font(const char* family, double points, bool bold = false)
{
    QFont f{QString::fromLatin1(family)};
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void colour(QWidget& w, QPalette::ColorRole role, QRgb rgb)
{
    QPalette p = w.palette();
    p.setColor(role, QColor(rgb));
    w.setPalette(p);
}

}  // namespace

[[gnu::noinline]] int StartToFirstWindow(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  const QFont sans = font("Liberation Sans", 8.25), heading = font("Liberation Sans", 12, true),
              narrow = font("Liberation Sans Narrow", 8.25), mono = font("Liberation Mono", 9.75);
  QWidget window;
  window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  window.resize(px(5790), px(7425));
  colour(window, QPalette::Window, 0xE0E0E0);
  window.setAutoFillBackground(true);
  QLabel version(QStringLiteral("Ver: 1.0.0"), &window);
  QLabel maker(makerHeading(), &window);
  QLabel please(QStringLiteral("Please read the following License agreement carefully"), &window);
  QPlainTextEdit terms(&window);
  QLabel warning(agreementWarning(), &window);
  QLabel notice(QStringLiteral("By clicking on the \"Yes, I Agree\" button you agree to be bound by all of the "
                               "terms listed in the above agreement."), &window);
  QPushButton yes(QStringLiteral("Yes, I Agree"), &window);
  QPushButton no(QStringLiteral("No, I Do Not Agree"), &window);
  QCheckBox again(QStringLiteral("Do not show this form again"), &window);
  for (QWidget* w : std::initializer_list<QWidget*>{&version, &warning, &yes, &no, &again}) w->setFont(sans);
  for (QLabel* l : {&version, &maker, &please, &warning, &notice}) l->setWordWrap(true);
  maker.setFont(heading);
  maker.setAlignment(Qt::AlignHCenter);
  colour(maker, QPalette::WindowText, 0x000080);
  please.setFont(heading);
  please.setAlignment(Qt::AlignHCenter);
  notice.setFont(narrow);
  terms.setFont(mono);
  terms.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  terms.setReadOnly(true);
  colour(terms, QPalette::Base, 0xF5F5F5);
  terms.setPlainText(agreementText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
  place(version, 100, 100, 1000, 300);
  place(maker, 660, 90, 4470, 330);
  place(please, 360, 450, 5010, 645);
  place(terms, 135, 1170, 5505, 3105);
  place(warning, 195, 4380, 5300, 975);
  place(notice, 780, 5460, 4020, 555);
  place(yes, 705, 6120, 1900, 375);
  place(no, 3045, 6120, 1900, 375);
  place(again, 1718, 6630, 2355, 495);
  window.show();
  bench::processEventsUntilPainted();
  std::fflush(nullptr);
  _exit(0);
}

int main(int, char** argv) {
  int qtArgc = 1;
  return StartToFirstWindow(qtArgc, argv);
}
