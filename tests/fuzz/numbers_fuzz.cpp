// Numbers in texts: Val reads a finite number; a number written with NumText reads back to
// within its fifteen digits, the input's own bytes taken as a double included.
#include "fuzz_target.h"

#include "core/numbers.h"

#include <cmath>
#include <cstring>

namespace {

void CheckWritten(double v)
{
    const std::string text = NumText(v);
    const auto back = ValInRange(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - v) <= std::fabs(v) * 1e-14);
    FUZZ_CHECK(Val(text) == *back);
}

}  // namespace

FUZZ_TARGET(numbers)
{
    const double v = Val(input);
    FUZZ_CHECK(std::isfinite(v));
    const auto inRange = ValInRange(input);
    FUZZ_CHECK(inRange ? *inRange == v : v == 0);
    CheckWritten(v);
    if (input.size() >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, input.data(), sizeof bits);
        if (std::isfinite(bits)) CheckWritten(bits);
    }
}
