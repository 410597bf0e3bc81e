#pragma once
// The keys and typed characters that the input boxes of both case windows react to: codes of
// the key-down event (arrows) and of the key-press event (characters).

namespace cases {

inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyCodeUp = 38;
inline constexpr int KeyCodeDown = 40;

inline constexpr int CharPlus = 43;
inline constexpr int CharMinus = 45;
inline constexpr int CharPoint = 46;
inline constexpr int CharSlash = 47;
inline constexpr int CharDigit0 = 48;
inline constexpr int CharDigit9 = 57;
inline constexpr int CharSemicolon = 59;

// Items whose value may be below zero: field elevation, runway slope, temperature.
inline bool SignedItem(int item) { return item == 1 || item == 6 || item == 8; }

}  // namespace cases
