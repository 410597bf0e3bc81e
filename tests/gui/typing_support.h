#pragma once
// Typing a text into a widget key by key, each key carrying its character as a keyboard of
// any language sends it ("İ" from a Turkish one): QTest's own typing passes only Latin-1.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

inline void typeKeys(QWidget* w, const QString& text)
{
    for (const QChar ch : text) {
        const int key = ch.unicode() < 0x80 && ch.isPrint() ? int(ch.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &release);
    }
}
