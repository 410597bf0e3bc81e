#pragma once
// Lines written as lists of items in 14-character print zones (columns 1, 15, 29, 43, ...),
// the way the printed reports and the weight-and-balance report file lay out their tables.
//
// The first item of a line starts where the line starts; every further item starts at the
// first zone start greater than the current print position, so an item that ends exactly
// before a zone start sends the next item to the zone after it. A CR LF inside a text item
// starts a new line. Number items carry a sign blank (or "-") before and one blank after.

#include <string>
#include <string_view>

namespace reports {

class ZoneWriter {
public:
    // One statement: start it, add items, end it (a line end).
    ZoneWriter& text(std::string_view item);   // UTF-8; one character is one column
    ZoneWriter& number(double value);
    ZoneWriter& empty();
    void endLine();

    // A statement of one text item.
    void line(std::string_view item) { text(item).endLine(); }

    const std::string& str() const { return m_out; }

private:
    void beginItem();
    std::string m_out;
    int m_column = 1;          // where the next character goes
    bool m_firstItem = true;   // no zone step before the first item of a statement
};

// A number item: " 1250 ", "-3.5 ", " 0.5 ".
std::string NumberItem(double value);

}  // namespace reports
