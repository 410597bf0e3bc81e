#pragma once
// The keys and typed characters that the input boxes of both case windows react to: codes of
// the key-down event (arrows) and of the key-press event (characters).

namespace cases {

inline constexpr int KeyBackspace = 8;
inline constexpr int KeyEnter = 13;
inline constexpr int KeyCodeUp = 38;
inline constexpr int KeyCodeDown = 40;

// The first character code that is no control key: every such character typed goes into the
// box as typed. A key refused there would join what is left of a figure into another one
// ("5G8" into 58, "2.5" into 25); a box that is no number is refused by the Go, by its name.
inline constexpr int CharSpace = 32;

}  // namespace cases
