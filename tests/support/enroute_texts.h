#pragma once
// Texts an enroute box may hold that are hard to write and read back as they were: beyond
// the range of a double, longer than any number buffer, below the smallest double, with a
// character no number has, empty, a signed zero.
#include <cstddef>
#include <ostream>
#include <string>

struct EnrouteText {
    const char* name;
    const char* head;
    char repeated;  // `times` of it follow the head
    int times;
    const char* tail;

    std::string text() const { return head + std::string(static_cast<std::size_t>(times), repeated) + tail; }
};

inline void PrintTo(const EnrouteText& t, std::ostream* os) { *os << t.name; }

inline constexpr EnrouteText kHardEnrouteTexts[] = {
    {"beyond_the_double_range", "1E999", ' ', 0, ""},
    {"320_nines", "", '9', 320, ""},
    {"below_the_smallest_double", ".", '0', 330, "1"},
    {"with_a_colon", "1:5", ' ', 0, ""},
    {"empty", "", ' ', 0, ""},
    {"minus_zero", "-0", ' ', 0, ""},
};
