/*
 * Builds report text one statement at a time, padding each item after the first with blanks to the
 * next 14-column zone and counting columns by UTF-8 characters; endLine resets the column and
 * first-item flag.
 */
#include "reports/print_zones.h"

#include "core/numbers.h"

namespace reports {

namespace {

constexpr int ZoneWidth = 14;

// Characters, not bytes: a UTF-8 continuation byte takes no column.
bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string NumberItem(double value)
{
    const std::string digits = NumText(value);
    return (digits.front() == '-' ? "" : " ") + digits + " ";
}

void ZoneWriter::beginItem()
{
    if (m_firstItem) {
        m_firstItem = false;
        return;
    }
    // Example: column 8 steps 1 to 15, so 7 blanks are added.
    int next = 1;
    while (next <= m_column) next += ZoneWidth;
    m_out.append(static_cast<std::size_t>(next - m_column), ' ');
    m_column = next;
}

ZoneWriter& ZoneWriter::text(std::string_view item)
{
    beginItem();
    for (std::size_t i = 0; i < item.size(); ++i) {
        const char c = item[i];
        m_out += c;
        // The CR takes no column; the LF after it restarts at column 1.
        if (c == '\n' && i > 0 && item[i - 1] == '\r') m_column = 1;
        else if (c != '\r' && startsCharacter(c)) ++m_column;
    }
    return *this;
}

ZoneWriter& ZoneWriter::number(double value) { return text(NumberItem(value)); }

// It still steps a zone, so it skips one.
ZoneWriter& ZoneWriter::empty() { return text(""); }

void ZoneWriter::endLine()
{
    m_out += "\r\n";
    m_column = 1;
    m_firstItem = true;
}

}  // namespace reports
