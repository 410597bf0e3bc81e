// The rich-text reader: a document it reads is valid UTF-8, no larger than the largest font
// size, and reads back the same after it is written.
#include "fuzz_target.h"

#include "core/rtf.h"

#include <cmath>

FUZZ_TARGET(rtf)
{
    rtf::Document doc;
    try {
        doc = rtf::Parse(input);
    } catch (const rtf::ParseError&) {
        return;
    }
    FUZZ_CHECK(fuzz::IsUtf8(doc.fontName));
    FUZZ_CHECK(doc.fontSize >= 0 && doc.fontSize <= rtf::MaxFontSize);
    for (const rtf::Run& r : doc.runs) {
        FUZZ_CHECK(!r.text.empty());
        FUZZ_CHECK(fuzz::IsUtf8(r.text));
        FUZZ_CHECK(r.fontSize >= 0 && r.fontSize <= rtf::MaxFontSize);
    }
    const std::string written = rtf::Write(doc);
    rtf::Document again;
    try {
        again = rtf::Parse(written);
    } catch (const rtf::ParseError&) {
        FUZZ_CHECK(!"what the writer made is refused");
    }
    FUZZ_CHECK(again == doc);
    FUZZ_CHECK(rtf::Write(again) == written);
}
