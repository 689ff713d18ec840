#pragma once

#include "ui/shared/Services.h"

namespace korvel::ui {

// "Enable trace log of the debug player...": while the debug player's mm.cfg leaves its trace
// log off, says what it will write there and, if the user agrees, writes it; else says that it is
// on.
void offerTraceLog(const Services& services);

}  // namespace korvel::ui
