/*
 * Fills the placeholders of an editor command line with the place of an error. withWordsReplaced
 * hands over the words of the pattern, and the callback returns a new text or nothing, which
 * leaves the word alone.
 */
#include "ui/output/EditorCommand.h"

#include <utility>

#include "process/CommandLineWords.h"

namespace korvel::ui {

std::string editorCommandLine(std::string_view pattern, const std::string& file, int line, std::optional<int> column) {
    const auto valueOf = [&](char placeholder) -> std::optional<std::string> {
        switch (placeholder) {
            case 'f':
                return file;
            case 'l':
                return std::to_string(line);
            case 'c':
                return std::to_string(column.value_or(1));
            default:
                return std::nullopt;
        }
    };
    bool programWord = true;
    return process::withWordsReplaced(pattern, [&](const std::string& word) -> std::optional<std::string> {
        // The program is the user's alone: nothing that the compiler printed goes into its word.
        if (std::exchange(programWord, false) || word.find('%') == std::string::npos) return std::nullopt;
        std::string text;
        for (size_t at = 0; at < word.size(); ++at) {
            const auto value = word[at] == '%' && at + 1 < word.size() ? valueOf(word[at + 1]) : std::nullopt;
            if (value) {
                text += *value;
                ++at;
            } else {
                text += word[at];
            }
        }
        return text;
    });
}

}  // namespace korvel::ui
