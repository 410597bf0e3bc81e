#pragma once

#include <QString>

#include <string>

namespace ui {

// The plain-C++ layers hold texts as std::string, the forms as QString; every form converts
// between the two through this one pair, so the conversion is the same in every window.
inline QString q(const std::string& s) { return QString::fromStdString(s); }
inline std::string u(const QString& s) { return s.toStdString(); }

}  // namespace ui
