// The library links Qt, which plain code must not use.
#define TEXT_HEADER <QString>
#include TEXT_HEADER

int text() { return QString().size(); }
