/*
 * Checks how debugLogPath finds the player's log: it takes the file named in the configuration
 * text, or else a fixed place below the application data folder. The function receives the text
 * and the folder as arguments, so these cases need no files.
 */
#include "process/DebugPlayerConfig.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/CaseNames.h"

namespace korvel::process {
namespace {

constexpr const char* appData = R"(C:\Users\dev\AppData\Roaming)";
// The fallback is appData followed by a fixed tail, so the two constants have to change together.
constexpr const char* playersOwnLog = R"(C:\Users\dev\AppData\Roaming\Macromedia\Flash Player\Logs\flashlog.txt)";

struct ConfigCase {
    const char* description;
    // The content of the configuration, not its path; empty stands for no file.
    std::string mmCfg;
    std::string log;
};

void PrintTo(const ConfigCase& sample, std::ostream* out) { *out << sample.description; }

class DebugLogPathTest : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(DebugLogPathTest, IsTheFileTheConfigNamesElseThePlayersOwn) {
    EXPECT_EQ(debugLogPath(GetParam().mmCfg, appData), GetParam().log);
}

// The key is matched whole and in any case, so "traceoutputfilename" counts and
// "TraceOutputFileNameOld" does not. Blanks go from both ends of the value but stay inside it, as
// in C:\with blank\t.txt. Of two lines the later wins, giving C:\b.txt. An empty value or a line
// without an equals sign leads to the fallback rather than to an empty path.
INSTANTIATE_TEST_SUITE_P(
    Configs, DebugLogPathTest,
    ::testing::Values(
        ConfigCase{"no file", "", playersOwnLog},
        ConfigCase{"the key among others, CR LF",
                   "ErrorReportingEnable=1\r\nTraceOutputFileName=C:\\logs\\trace.txt\r\nTraceOutputFileEnable=1\r\n",
                   R"(C:\logs\trace.txt)"},
        ConfigCase{"LF alone, no last line break", "TraceOutputFileEnable=1\nTraceOutputFileName=D:\\t.log",
                   R"(D:\t.log)"},
        ConfigCase{"a byte-order mark before the key", "\xEF\xBB\xBFTraceOutputFileName=C:\\b.txt\r\n", R"(C:\b.txt)"},
        ConfigCase{"blanks around key and value, the key in other case",
                   "  traceoutputfilename = C:\\with blank\\t.txt \r\n", R"(C:\with blank\t.txt)"},
        ConfigCase{"an empty value names nothing", "TraceOutputFileName=\r\n", playersOwnLog},
        ConfigCase{"the last of two counts", "TraceOutputFileName=C:\\a.txt\r\nTraceOutputFileName=C:\\b.txt\r\n",
                   R"(C:\b.txt)"},
        ConfigCase{"a key that only begins alike", "TraceOutputFileNameOld=C:\\a.txt\r\n", playersOwnLog},
        ConfigCase{"a line without equals sign", "TraceOutputFileName C:\\a.txt\r\n", playersOwnLog}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::process
