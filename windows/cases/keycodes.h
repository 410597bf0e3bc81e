#pragma once
// The keys that move the focus between the input boxes of both case windows: codes of the
// key-down event (arrows) and of the key-press event (Enter).

namespace cases {

inline constexpr int KeyEnter = 13;
inline constexpr int KeyCodeUp = 38;
inline constexpr int KeyCodeDown = 40;

}  // namespace cases
