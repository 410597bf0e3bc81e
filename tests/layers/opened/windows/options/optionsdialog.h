#pragma once
#include <QObject>

// A class moc generates code for, into the forms library's own folder of the build tree.
class OptionsDialog : public QObject {
    Q_OBJECT
public:
    int shade() const { return 1; }
};
