#pragma once

namespace korvel::ui {

// The program's artwork, named by what it shows; drawn in res/artwork/, shown by the platform.
enum class Picture {
    None,
    CompileAndOpen6,  // red ball with the digit 6
    CompileAndOpen7,
    CompileAndOpen8,
    OpenOnly6,        // grey ball with the digit 6
    OpenOnly7,
    OpenOnly8,
    SwitchWindows,    // two overlapping window frames with a diagonal arrow
};

}  // namespace korvel::ui
