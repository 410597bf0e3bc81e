#pragma once
// Reading numbers from box texts and writing numbers as text, the same way everywhere:
// "." is the decimal point whatever the locale.

#include <optional>
#include <string>
#include <string_view>

// The number at the start of a text: blanks, tabs and line feeds anywhere are skipped, the
// reading stops at the first character that cannot continue the number, and a text that
// does not begin with a number reads 0 ("12.5ft" gives 12.5, " 1 000" gives 1000, "abc" 0).
double Val(std::string_view text);

// The number at the start of a text as Val reads it, or nothing when that number lies
// beyond the range of a double ("1E999", "-1E400", "1E-400"), which Val reads as 0.
std::optional<double> ValInRange(std::string_view text);

// Whether a box text is exactly one number as Val reads it: an optional sign, digits with at
// most one "." and at least one digit, nothing else, within the range of a double; blanks,
// tabs and line feeds may stand around it but not inside it. "29 92", "29,92", "1:30",
// "1.2.3", "12ft", "-", "." and "" are not, nor 400 nines; Val would read their leading
// digits (or 0) and hide what was typed.
bool IsOneNumber(std::string_view text);

// Whether the desktop's number format groups thousands with "." (de_DE, tr_TR), as the
// program's start finds it; off until then. Setting it forgets the texts noted as typed.
void SetDesktopGroupsThousandsWithPoint(bool on);

// Notes a text the pilot has just typed or pasted into a box. On a desktop that groups
// thousands with ".", a text that reads there as a grouped thousand (one to three digits, the
// first not 0, then "." and three digits, with a sign or not: "5.500", "1.500", "-1.500") is
// remembered for the rest of the run, wherever it goes: into a file and back at a window
// switch, or into another box.
void NoteTypedText(std::string_view text);

// Whether a box text is one figure: one number as IsOneNumber reads it, and not a grouped
// thousand the pilot typed on a desktop that groups with "." (NoteTypedText). The pilot may
// mean 5500 by a typed "5.500" where the program would compute 5.5, so such a box is refused by
// its name; "5.5", "0.125", "29.92" and "5500" are figures on every desktop. A text the
// program's own files gave ("198.125" in a cabin file, written with "." as the decimal point)
// reads the same on every desktop. Every box a request reads is checked here.
bool IsBoxFigure(std::string_view text);

// Why a box text is refused as a typed grouped thousand, in words for the pilot, or nothing
// when it is not one: "\"1.500\" may mean 1500 on this desktop, where \".\" groups thousands:
// type 1500, or 1.5000 for 1.5."
std::optional<std::string> GroupedThousandNote(std::string_view text);

// The shortest plain form of a number with up to 15 significant digits and no leading
// blank: 250, -3.5, 0.25, 1E+20. Every finite number's text reads back: next to the
// largest doubles, where 15 digits would round beyond the range, the exact form is written.
std::string NumText(double value);

// Rounding of results: Int(x + 0.5) and Int(x * 10 + 0.5) / 10, Int being the floor.
double RoundWhole(double x);
double RoundTenth(double x);
