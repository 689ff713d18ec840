#pragma once

#include <exception>
#include <string>

namespace korvel::ui {

// What the output window shows for a failure caught during a run: its description, " - ", its
// source, " - ", its number.
std::string failureMessage(const std::exception_ptr& failure);

}  // namespace korvel::ui
