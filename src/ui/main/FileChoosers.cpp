/*
 * Connects the browse buttons to their file dialogs and fields through one table of names. Wiring
 * looks up the design, flags and field once and keeps them in the button's Click handler. A click
 * opens a dialog at the place the field points to and passes a chosen path to takePath, the same
 * way a dropped file goes.
 */
#include <algorithm>
#include <string_view>

#include "ui/main/ChooserStart.h"
#include "ui/main/Form1.h"
#include "ui/main/Form1Dialogs.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

struct FileChooser {
    const char* button;
    const char* dialog;
    const char* field;
};

// All three names are looked up as text, so a control or dialog renamed in its layout must be
// renamed here too.
constexpr FileChooser fileChoosers[] = {
    {"mtascFind", "cdlMtasc", "Text1"},
    {"asFind", "cdlAs", "textAs"},
    {"swfSave", "cdlSwfSave", "textSwfSave"},
    {"swfFind", "cdlSwfFind", "textSwfFind"},
    {"noCompileFind", "cdlNoCompileFind", "textNoCompile"},
    {"player6Find", "cdlPlayer6", "textPlayer6"},
    {"player7Find", "cdlPlayer7", "textPlayer7"},
    {"player8Find", "cdlPlayer8", "textPlayer8"},
    {"exclude", "cdlExclude", "textExclude"},
};

// The name must match an entry of form1Dialogs. The result points into that static table, so the
// Click handlers may keep the reference.
const CommonDialog& designOf(std::string_view dialog) {
    const std::vector<CommonDialog>& dialogs = form1Dialogs();
    return *std::find_if(dialogs.begin(), dialogs.end(), [dialog](const CommonDialog& d) { return d.name == dialog; });
}

}  // namespace

void Form1::wireFileChoosers() {
    for (const FileChooser& chooser : fileChoosers) {
        const CommonDialog& dialog = designOf(chooser.dialog);
        // The save dialog asks before a chosen file is overwritten; every dialog refuses a path
        // whose folder does not exist.
        const std::uint32_t flags =
            dialog.kind == DialogKind::Save ? platform::pathMustExist | platform::overwritePrompt : platform::pathMustExist;
        Control& field = (*this)[chooser.field];
        (*this)[chooser.button].Click = [this, &dialog, flags, &field] {
            // A copy, because the design is shared: the folder and name set for this click must
            // not carry over to the next.
            CommonDialog opened = dialog;
            // Where the field points comes before the design's folder.
            if (const auto start = chooserStart(field.text(), services_.files)) {
                // With "C:\work\Main.as" in the field and C:\work on disk, the dialog opens in
                // C:\work with Main.as in the name box.
                opened.initialFolder = start->folder;
                opened.fileName = start->fileName;
            }
            // Without a result the field keeps its text and takePath does not run.
            if (const auto path = services_.dialogs.showFileDialog(opened, flags)) takePath(field, *path);
        };
    }
}

}  // namespace korvel::ui
