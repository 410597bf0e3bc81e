/*
 * Builds the message shown when a saved line would not read back, and picks one CR LF line out of
 * the bytes about to be written. SavedLineRefusal gives one of two reasons, a line longer than the
 * reader takes or one read otherwise, and names the box when one is given; LineOfBytes supplies
 * the line it judges.
 */
#include "core/saved_lines.h"

#include "core/outside_text.h"

std::string SavedLineRefusal(const std::string& file, int line, const std::string& entry, std::string_view written)
{
    const std::string head = "Unable to save " + file + "!\r\n";
    const std::string lineNo = std::to_string(line);
    // A line no box fills (a display choice, a count) holds what the program set; it is said
    // as the line, with nothing for the user to change in a box.
    if (entry.empty()) {
        if (written.size() > kMaxOutsideTextChars)
            return head + "Line " + lineNo + " would be " + std::to_string(written.size()) +
                   " characters long, and the file is read back only with lines of at most " +
                   std::to_string(kMaxOutsideTextChars) + ".";
        return head + "Line " + lineNo + " as written would not read back as it is.";
    }
    std::string who = entry;
    // Capitalises the entry so it can open a sentence ("the box ..." becomes "The box ...");
    // front() is valid because an empty entry returned above.
    if (who.front() >= 'a' && who.front() <= 'z') who.front() = static_cast<char>(who.front() - 'a' + 'A');
    if (written.size() > kMaxOutsideTextChars)
        return head + who + " holds a text that would make line " + lineNo + " " + std::to_string(written.size()) +
               " characters long, and the file is read back only with lines of at most " +
               std::to_string(kMaxOutsideTextChars) + " (a double quote in a text counts twice). Shorten that text, "
               "then save again.";
    return head + who + " holds a text that would not read back as it is from line " + lineNo +
           ". Change that text, then save again.";
}

std::string_view LineOfBytes(std::string_view bytes, int line)
{
    std::size_t start = 0;
    for (int n = 1; n < line; ++n) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string_view::npos) return {};
        start = end + 2;
    }
    if (start > bytes.size()) return {};
    // With no CR LF after start, npos minus start exceeds what remains, so substr takes the rest.
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}
