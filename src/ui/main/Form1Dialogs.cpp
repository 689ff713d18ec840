/*
 * Holds the designs of the options window's common dialogs in one constant table, built at the
 * first call and found by name.
 */
#include "ui/main/Form1Dialogs.h"

namespace korvel::ui {

// FileChoosers.cpp searches this table for the names in its own rows, so both must change
// together. The kind matters there as well: Save adds the overwrite prompt.
const std::vector<CommonDialog>& form1Dialogs() {
    using D = DialogKind;
    // A second filter choice for the player dialogs, given as label and pattern with a bar
    // between. It is appended after another bar, so the FlashPlayer pattern stays first in the
    // list.
    const std::string anyProgram = "Programs (*.exe)|*.exe";
    static const std::vector<CommonDialog> dialogs = {
        {"cdlMtasc", D::Open, ".exe", "MTASC Compiler", "MTASC Compiler (mtasc.exe)|mtasc.exe", "c:\\"},
        {"cdlAs", D::Open, "", "Choose AS Source File", "ActionScript File (*.as)|*.as", "c:\\"},
        {"cdlSwfSave", D::Save, ".swf", "", "SWF-Datei (*.swf)|*.swf", ""},
        {"cdlSwfFind", D::Open, ".swf", "Choose SWF File", "SWF-Datei (*.swf)|*.swf", ""},
        {"cdlExclude", D::Open, "", "Open Exclude File", "Exclude File (*.*)|*.*", ""},
        // Any program may play: a projector, or a player of today that takes the SWF path as its argument.
        {"cdlPlayer6", D::Open, ".exe", "FlashPlayer 6", "FlashPlayer (*.exe)|*.exe|" + anyProgram, ""},
        {"cdlPlayer7", D::Open, ".exe", "FlashPlayer 7",
         "FlashPlayer (SAFlashPlayer.exe)|SAFlashPlayer.exe|" + anyProgram, ""},
        {"cdlPlayer8", D::Open, ".exe", "FlashPlayer 8",
         "FlashPlayer (SAFlashPlayer.exe)|SAFlashPlayer.exe|" + anyProgram, ""},
        {"cdlNoCompileFind", D::Open, ".swf", "Open Swf File", "SWF-Datei (*.swf)|*.swf", ""},
        {"cdlColor", D::Colour, "", "", "", ""},
    };
    return dialogs;
}

}  // namespace korvel::ui
