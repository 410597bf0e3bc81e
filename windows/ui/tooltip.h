#pragma once
// Tips where the pointer rests, for every control of every window: shown as the plain text
// they are given. Qt reads a tip that looks like markup as markup, so a station name from a
// cabin file, or a box's own text, holding "<b>" or "<img src=...>" would be laid out as bold
// type or a picture (the picture fetched) instead of shown as the characters it is.

#include <QPoint>
#include <QString>

class QWidget;

namespace ui {

// `text` as Qt's tip takes it so that it shows as exactly those characters: a text Qt would
// read as markup is handed over escaped, in a paragraph that keeps its blanks and line breaks;
// any other text goes as it is.
QString PlainTipMarkup(const QString& text);

// Gives `w` the tip `text` (none when empty), shown as plain text.
void setPlainToolTip(QWidget* w, const QString& text);

// Shows `text` now as a tip at `globalPos` for `w`, as plain text.
void showPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* w);

}  // namespace ui
