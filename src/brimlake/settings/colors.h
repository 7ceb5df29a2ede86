// The colours that more than one screen uses.
#pragma once

#include "platform/core/geometry.h"

namespace brimlake::colors {

// loadSettings also gives this colour to the stage, so a change here shows behind the screens as
// well.
inline constexpr Color background = Color::rgb(4, 34, 44);
inline constexpr Color topBar = Color::rgb(0, 43, 59);
inline constexpr Color row = Color::rgb(0, 71, 93);
inline constexpr Color pressedRow = Color::rgb(23, 91, 114);
inline constexpr Color accent = Color::rgb(171, 219, 241);
inline constexpr Color refusal = Color::rgb(255, 113, 67);
inline constexpr Color roundButton = Color::rgb(255, 172, 8);
inline constexpr Color menu = Color::rgb(48, 48, 48);
inline constexpr Color panel = Color::rgb(66, 66, 66);
inline constexpr Color pressedPanelRow = Color::rgb(72, 72, 72);
inline constexpr Color pressedPanelButton = Color::rgb(99, 99, 99);
// This one and the dimmer are translucent, so their look depends on what lies beneath: the dimmer
// lets 40% of it through.
inline constexpr Color halo = Color::white().withAlpha(0.25);
inline constexpr Color dimmer = Color::black().withAlpha(0.6);

}  // namespace brimlake::colors
