/*
 * Describes the launch bar as data: one window design and a list of picture buttons, which the
 * bar's code can look up by name. Two sets of three player buttons share the same places, so one
 * set must be hidden whenever the other shows. The button table is built at the first request and
 * then handed out by reference.
 */
#include "ui/launchbar/MiniBarLayout.h"

namespace korvel::ui {
namespace {

// Starts hidden, so neither set shows before the compile mode picks one. The width of 375 exceeds
// the step of 360 between neighbours, so their edges overlap by 15.
ControlDesign barButton(std::string name, Picture picture, int left, std::string toolTip, bool acceptsFiles) {
    return {.name = std::move(name), .kind = ControlKind::PictureButton, .place = {left, 0, 375, 375},
            .visible = false, .acceptsFiles = acceptsFiles, .toolTip = std::move(toolTip), .picture = picture};
}

}  // namespace

// The width of 1575 is the left of mainOpen plus its width, 1200 + 375; the bar is exactly one
// button high.
WindowDesign miniBarWindow() {
    return {.name = "miniBar", .caption = "Korvel", .border = BorderStyle::FixedToolWindow, .showInTaskbar = true,
            .keyPreview = true, .startsHidden = true, .clientLeft = 12165, .clientTop = 735,
            .clientWidth = 1575, .clientHeight = 375};
}

const std::vector<ControlDesign>& miniBarLayout() {
    static const std::vector<ControlDesign> layout = {
        // The compile mode shows one of the two sets.
        barButton("openPlayer6", Picture::OpenOnly6, 0, "Open in FlashPlayer 6", true),
        barButton("openPlayer7", Picture::OpenOnly7, 360, "Open in FlashPlayer 7", true),
        barButton("openPlayer8", Picture::OpenOnly8, 720, "Open in FlashPlayer 8", true),
        barButton("open6", Picture::CompileAndOpen6, 0, "Compile and open in FlashPlayer 6", false),
        barButton("open7", Picture::CompileAndOpen7, 360, "Compile and open in FlashPlayer 7", false),
        barButton("open8", Picture::CompileAndOpen8, 720, "Compile and open in FlashPlayer 8", false),
        {.name = "mainOpen", .kind = ControlKind::PictureButton, .place = {1200, 0, 375, 375},
         .toolTip = "Switch to Options window", .picture = Picture::SwitchWindows},
    };
    return layout;
}

}  // namespace korvel::ui
