/*
 * Asks for the editor's command line, starting from the stored text, and writes the answer back
 * under editorKey.
 */
#include "ui/shared/EditorSetting.h"

#include <string>

#include "process/CommandLineWords.h"

namespace korvel::ui {

void askEditorCommandLine(const Services& services) {
    const platform::TextRequest request{
        .name = "editorDialog",
        .caption = "Editor command line",
        .explanation = "The program that opens a source file at an error, and its arguments. Placeholders: "
                       "%f file, %l line, %c column. Empty: the file's own edit action.",
        .text = settings::readStored(services.settings, editorKey).value_or(""),
        .accepts =
            [&services](const std::string& text) {
                // Only the program word is checked, not the arguments. Empty text passes because
                // it selects the file's own edit action.
                const std::string program = process::programWord(text);
                if (text.empty() || services.files.fileExists(program)) return true;
                services.messages.show("The editor program does not exist: " + program);
                return false;
            },
    };
    // Without an answer the stored setting stays as it was; an empty answer is written and so
    // clears the editor.
    if (const auto answer = services.textDialog.askText(request)) {
        settings::writeStored(services.settings, editorKey, *answer);
    }
}

}  // namespace korvel::ui
