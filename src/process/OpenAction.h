#pragma once

#include <string_view>

namespace korvel::process {

// Whether a file that outside input names may be shown with its type's open action, when the type
// has no edit action: never for a program or a script, whose open action runs it (an ending that
// `pathExtensions`, the PATHEXT list, holds, or another ending that runs, links or installs), nor
// for a name the system could read as another file, such as one without an ending. Endings are
// read as the system reads them: in any letter case, without trailing dots and blanks.
bool mayOpenWithOpenAction(std::string_view path, std::string_view pathExtensions);

}  // namespace korvel::process
