#pragma once

#include <string>
#include <string_view>

namespace korvel::pipeline {

// The two lines that make a debug Flash Player write what a movie traces to its log.
inline constexpr const char* traceLogLines = "TraceOutputFileEnable=1\r\nErrorReportingEnable=1";

// Whether the text of the debug player's mm.cfg turns its trace log on: TraceOutputFileEnable is 1.
bool traceLogEnabled(std::string_view config);

// The text of mm.cfg with TraceOutputFileEnable=1 and ErrorReportingEnable=1: a line of either key
// takes the value 1, a missing key is added at the end. Every other line stays as it was, in its
// order and with its line end; a UTF-8 byte-order mark stays in front. Added lines end as the
// file's first line does, CR LF when it has none.
std::string withTraceLogEnabled(std::string_view config);

}  // namespace korvel::pipeline
