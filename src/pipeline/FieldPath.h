#pragma once

#include <string>
#include <string_view>

namespace korvel::ui {
class Window;
}

namespace korvel::pipeline {

// The path a field's text names: without the blanks (spaces, tabs) around it and one pair of
// quotation marks enclosing it, with any blanks just inside those marks, as Explorer's "Copy as
// path" and a careless paste leave a path. A mark at one end only, a lone mark and inner
// quotation marks stay. The field keeps what the user typed; checks, command lines and starts
// use this.
std::string trimmedPath(std::string_view text);

// The trimmed path of a field of the window.
std::string fieldPath(const ui::Window& form, std::string_view field);

}  // namespace korvel::pipeline
