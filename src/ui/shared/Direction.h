#pragma once

namespace korvel::ui {

// Which way to go through the output's error lines.
enum class Direction { Next, Previous };

}  // namespace korvel::ui
