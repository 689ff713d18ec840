#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvel::process {

// Where a movie's trace lines come from: a debug player's log, or what the player itself writes
// to its standard output and error (as Ruffle's desktop player does).
enum class TraceSource { DebugLog, PlayerOutput };

// Lines that arrived together from one source, in order, without their line breaks.
struct TraceLines {
    TraceSource source = TraceSource::DebugLog;
    std::vector<std::string> lines;
};

// Handed each batch on the thread that started the player.
using TraceReceiver = std::function<void(const TraceLines&)>;

}  // namespace korvel::process
