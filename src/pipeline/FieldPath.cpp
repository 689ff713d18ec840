#include "pipeline/FieldPath.h"

#include "model/Window.h"

namespace korvel::pipeline {
namespace {

std::string_view withoutBlanksAround(std::string_view text) {
    constexpr std::string_view blanks = " \t";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::string trimmedPath(std::string_view text) {
    std::string_view path = withoutBlanksAround(text);
    // Blanks just inside the marks go too: Windows drops them from the end of a file name, and a
    // path that begins with one is what a paste left.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = withoutBlanksAround(path.substr(1, path.size() - 2));
    }
    return std::string(path);
}

std::string fieldPath(const ui::Window& form, std::string_view field) { return trimmedPath(form[field].text()); }

}  // namespace korvel::pipeline
