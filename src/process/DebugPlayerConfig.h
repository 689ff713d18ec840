#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korvel::process {

// The log file that `TraceOutputFileName` in the text of an `mm.cfg` names, when it names one:
// the last such line counts, the key read in any case, blanks around key and value ignored.
std::optional<std::string> traceOutputFileName(std::string_view mmCfg);

// Where a debug Flash Player writes its trace log: the file `mm.cfg` names, else the player's own
// place under the user's application data folder.
std::string debugLogPath(std::string_view mmCfg, std::string_view applicationData);

}  // namespace korvel::process
