#include "pipeline/InputChecks.h"
#include "ui/main/Form1.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

struct DropTarget {
    const char* field;
    const char* ending;   // what the first dropped path must end with; null: anything
    const char* refusal;  // shown when it does not
};

// The messages stay as users know them, the two blanks after "field" included.
constexpr DropTarget dropTargets[] = {
    {"Text1", "mtasc.exe", "Drop MTASC compiler file with file name 'mtasc.exe' on this field."},
    {"textAs", ".as", "Drop ActionScript source file with the extension '.as' on this field."},
    {"textSwfFind", ".swf", "Drop SWF file with the extension '*.swf' on this field."},
    {"textNoCompile", ".swf", "This field  expects a SWF file with the extension *.swf"},
    {"textPlayer6", ".exe", "Drop a FlashPlayer file with the extension '*.exe' on this field."},
    {"textPlayer7", "SAFlashPlayer.exe", "Drop a FlashPlayer file with the extension 'SAFlashPlayer.exe' on this field."},
    {"textPlayer8", "SAFlashPlayer.exe", "Drop a FlashPlayer file with the extension 'SAFlashPlayer.exe' on this field."},
    {"textExclude", nullptr, nullptr},
    {"textPath1", nullptr, nullptr},
    {"textPath2", nullptr, nullptr},
    {"textPath3", nullptr, nullptr},
};

}  // namespace

void Form1::wireDropTargets() {
    for (const DropTarget& target : dropTargets) {
        Control& field = (*this)[target.field];
        field.OLEDragDrop = [this, &target, &field](const DropData& data, int& effect) {
            // No effect in every case: the source never moves or deletes what it dragged.
            effect = 0;
            const bool hasPath = data.files && !data.files->empty();
            if (!target.ending) {
                if (hasPath) takePath(field, data.files->front());
            } else if (hasPath && pipeline::endsWith(data.files->front(), target.ending)) {
                takePath(field, data.files->front());
            } else {
                services_.messages.show(target.refusal);
            }
        };
    }
}

}  // namespace korvel::ui
