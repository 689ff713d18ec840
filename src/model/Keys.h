#pragma once

namespace korvel::ui {

inline constexpr int keyReturn = 13;
inline constexpr int keyF4 = 115;
inline constexpr int keyF5 = 116;

// Modifier state of a key event, a bit set.
inline constexpr int shiftMask = 1;
inline constexpr int ctrlMask = 2;
inline constexpr int altMask = 4;

}  // namespace korvel::ui
