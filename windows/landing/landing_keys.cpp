#include "windows/landing/landing_keys.h"

namespace landing {

namespace {

constexpr int Backspace = 8;
constexpr int Semicolon = 59;
constexpr int Plus = 43;
constexpr int Minus = 45;
constexpr int Point = 46;
constexpr int Slash = 47;

// Items whose value may be below zero: field elevation, runway slope, temperature.
bool signedItem(int item) { return item == 1 || item == 6 || item == 8; }
// Items with decimals: runway slope, altimeter setting, temperature.
bool decimalItem(int item) { return item == 6 || item == 7 || item == 8; }

}  // namespace

bool ItemAcceptsKey(int item, int code)
{
    if (code > Semicolon) return false;
    if (code < Backspace) return false;
    if (code == Plus || code == Slash) return false;
    if (code == Minus && !signedItem(item)) return false;
    if (code == Point && !decimalItem(item)) return false;
    return true;
}

int ItemAbove(int column, int i, int count)
{
    if (i == 1) return count;
    if (column == 1 && i == 6) return 3;
    if (i == count) return 10;
    return i - 1;
}

int ItemBelow(int column, int i, int count)
{
    if (i == count) return 1;
    if (column == 1 && i == 3) return 6;
    if (i == 10) return count;
    return i + 1;
}

int ItemAfterEnter(int column, int i, int count)
{
    if (i == count) return 0;
    if (i == 10) return count;
    if (column == 1 && i == 3) return 6;
    return i + 1;
}

}  // namespace landing
