#include "pipeline/CommandLine.h"
#include "ui/main/Form1.h"
#include "ui/shared/Module1.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

constexpr int backspace = 8;

bool isEmptyOrOneBlank(const std::string& text) { return text.empty() || text == " "; }

}  // namespace

void Form1::wireFieldFilters() {
    // The input state always reflects the current paths.
    for (const char* field : {"Text1", "textAs", "textSwfSave", "textSwfFind"}) {
        (*this)[field].Change = [this] { module1_.checkInputs(); };
    }
    // Entering selects the whole text, so that the first typed character replaces it.
    for (const char* field : {"textAs", "textSwfSave", "textSwfFind", "textPath1", "textPath2", "textPath3"}) {
        Control& box = (*this)[field];
        box.GotFocus = [&box] { box.setSelection(0, static_cast<int>(box.text().size())); };
    }
    for (const char* field : {"textPath1", "textPath2", "textPath3"}) {
        Control& path = (*this)[field];
        path.Change = [&path] { path.setForeColour(black); };
        path.Validate = [&path](bool& /*cancel*/) {
            if (!isEmptyOrOneBlank(path.text())) return;
            // The text first: its change turns the field black, the placeholder is grey.
            path.setText(pipeline::classPathPlaceholder);
            path.setForeColour(systemAppWorkspace);
        };
    }
    for (const char* field : {"textFrame", "frameRate", "breite", "hoehe"}) {
        (*this)[field].KeyPress = [this](int& keyAscii) {
            if ((keyAscii >= '0' && keyAscii <= '9') || keyAscii == backspace) return;
            services_.beeper.beep();
            keyAscii = 0;
        };
    }
}

}  // namespace korvel::ui
