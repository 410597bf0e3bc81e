#include "windows/takeoff/takeoff_keys.h"

namespace takeoff {

namespace {

constexpr int Digit0 = 48;
constexpr int Digit9 = 57;
constexpr int Semicolon = 59;
constexpr int Plus = 43;
constexpr int Minus = 45;
constexpr int Point = 46;
constexpr int Slash = 47;

// Items whose value may be below zero: field elevation, runway slope, temperature.
bool signedItem(int item) { return item == 1 || item == 6 || item == 8; }

}  // namespace

bool ItemAcceptsKey(int item, int code)
{
    if (item == 3) {
        if (code == KeyBackspace) return true;
        if (code < Digit0 || code > Digit9) return false;
    }
    if (item >= 11 && item <= 14) {
        if (code > Digit9) return false;
        if (code != KeyBackspace) {
            if (code < Point) return false;
            if (item >= 13 && code < Digit0) return false;
        }
    }
    if (code > Semicolon) return false;
    if (code == Plus || code == Slash) return false;
    if (code == Minus && !signedItem(item)) return false;
    return true;
}

int ItemAbove(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == 1) j = count + 1;
    if (j == 15 && !rows.item(14)) j = 13;
    if (j == 13 && !rows.item(12)) j = 11;
    return j - 1;
}

int ItemBelow(int i, const RowsShown& rows, int count)
{
    int j = i;
    if (j == count || !rows.item(i)) j = 0;
    if (j == 10 && !rows.item(11)) j = 12;
    if (j == 12 && !rows.item(13)) j = 14;
    return j + 1;
}

int ItemAfterEnter(int i, const RowsShown& rows, int count)
{
    if (i == count) return 0;
    int j = i;
    if (j == 10 && !rows.item(11)) j = 12;
    if (j == 12 && !rows.item(13)) j = 14;
    return j + 1;
}

}  // namespace takeoff
