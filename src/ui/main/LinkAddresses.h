#pragma once

namespace korvel::ui::links {

// The addresses behind the link labels of the "?" tab; each label shows its own address.
inline constexpr const char* compilerHomePage = "http://www.mtasc.org/";
inline constexpr const char* contactMailAddress = "korvel@wendrik.example";
inline constexpr const char* makerHomePage = "https://www.wendrik.example/korvel/";

}  // namespace korvel::ui::links
