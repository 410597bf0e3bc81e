// The settings file: whatever the reader accepts, written back line by line in its kind,
// reads back, and writing it again gives the same bytes.
#include "fuzz_target.h"

#include "core/settingsfile.h"

#include <cmath>

namespace {

std::string Write(const settings::Values& v)
{
    settings::Writer w;
    const bool showAgreement = v[2].flag;
    for (int n = 1; n <= settings::LineCount; ++n) {
        const settings::Value& value = v[static_cast<std::size_t>(n)];
        settings::Kind kind = settings::lineKind(n);
        // While the terms are shown, a display line that holds no value the windows can show is
        // read as text; one that does is the pilot's saved value, written as a number.
        if (showAgreement && (n == 6 || n == 8 || n == 9) && value.startUpValue) kind = settings::Kind::Ignored;
        switch (kind) {
        case settings::Kind::Boolean: w.boolean(value.flag); break;
        case settings::Kind::Integer:
        case settings::Kind::Long:
        case settings::Kind::ListIndex:
        case settings::Kind::CheckValue: w.integer(static_cast<long long>(value.number)); break;
        case settings::Kind::Number: w.number(value.number); break;
        case settings::Kind::BoxNumber:
            if (value.quoted) w.text(value.text);
            else w.number(value.number);
            break;
        case settings::Kind::FuelDensity: w.number(value.number); break;
        case settings::Kind::Text:
        case settings::Kind::Ignored:
        case settings::Kind::NumberText: w.text(value.text); break;
        }
    }
    return w.bytes();
}

}  // namespace

FUZZ_TARGET(settings)
{
    settings::Values first;
    try {
        first = settings::parse(input, "fuzz");
    } catch (const settings::Error& e) {
        FUZZ_CHECK(e.line() >= 1);
        return;
    }
    for (const settings::Value& v : first) {
        FUZZ_CHECK(fuzz::IsUtf8(v.text));
        FUZZ_CHECK(std::isfinite(v.number));
    }
    const std::string written = Write(first);
    settings::Values second;
    try {
        second = settings::parse(written, "fuzz");
    } catch (const settings::Error&) {
        FUZZ_CHECK(!"what the writer made is refused");
    }
    for (int n = 1; n <= settings::LineCount; ++n) {
        const auto& a = first[static_cast<std::size_t>(n)];
        const auto& b = second[static_cast<std::size_t>(n)];
        FUZZ_CHECK(a.flag == b.flag);
        // Numbers are written with fifteen significant digits.
        FUZZ_CHECK(std::fabs(a.number - b.number) <= std::fabs(a.number) * 1e-14);
    }
    FUZZ_CHECK(Write(second) == written);
}
