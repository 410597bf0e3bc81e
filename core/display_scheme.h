#pragma once
// How the takeoff and landing windows are shown, by the codes SchemeFont and SchemeForm hold
// and the settings file keeps (lines 6 and 7): the font scheme, a size and a weight, and the
// orientation of the case frames. Every test of a code goes through these names; only the
// settings file sees the numbers.

namespace scheme {

// A font scheme: the units digit is its size, plus 10 for bold.
enum FontScheme : int {
    Original = 0,
    Small = 1,
    Medium = 2,
    Large = 3,
    OriginalBold = 10,
    SmallBold = 11,
    MediumBold = 12,
    LargeBold = 13,
};

enum class Size { Original, Small, Medium, Large };

// The eight schemes, in the order the scheme dispatch tests them.
inline constexpr FontScheme All[] = {Original, OriginalBold, Small, SmallBold, Medium, MediumBold, Large, LargeBold};

// Whether a number is one of the eight schemes; any other is none (the dispatch applies
// nothing for it).
constexpr bool isFontScheme(int code)
{
    for (FontScheme s : All)
        if (code == s) return true;
    return false;
}

constexpr bool isBold(FontScheme s) { return isFontScheme(s) && s >= OriginalBold; }

// Whether `s` is a scheme of that size, regular or bold; false for a number that is no scheme.
constexpr bool hasSize(FontScheme s, Size size)
{
    return isFontScheme(s) && static_cast<int>(s) % 10 == static_cast<int>(size);
}

// The windows come in two layouts: the small one for the original and small fonts, the
// larger one for the medium and large fonts; false for a number that is no scheme.
constexpr bool smallLayout(FontScheme s) { return hasSize(s, Size::Original) || hasSize(s, Size::Small); }
constexpr bool largeLayout(FontScheme s) { return hasSize(s, Size::Medium) || hasSize(s, Size::Large); }

// The scheme of a size and weight.
constexpr FontScheme fontScheme(Size size, bool bold)
{
    return static_cast<FontScheme>(static_cast<int>(size) + (bold ? 10 : 0));
}

// The orientation of the case frames. Only Landscape is laid out; every other value, Portrait
// or any number the settings file held, leaves the controls where they are.
enum FormOrientation : int {
    Landscape = 1,
    Portrait = 11,
};

}  // namespace scheme
