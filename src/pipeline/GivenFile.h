#pragma once

#include <string_view>

namespace korvel::pipeline {

// What a file handed to the program by name is, judged by its ending in any case: a source file
// to compile, a movie to open, or neither.
enum class GivenFile { Source, Swf, Other };

GivenFile givenFileOf(std::string_view path);

}  // namespace korvel::pipeline
