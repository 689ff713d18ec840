// A program that cannot be started is named, with the system's reason, by the launcher of the
// players.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/win32/base/TextConversion.h"
#include "process/win32/SystemErrorText.h"
#include "process/win32/Win32ProgramLauncher.h"
#include "UnstartablePrograms.h"

namespace korvel::process {
namespace {

// "Bad EXE format for %1." with the insert left in named nothing.
TEST(Win32ProgramLauncherTest, APlayerThatIsNoProgramIsNamedInTheReason) {
    const UnstartablePrograms programs;
    const std::string player = win32::toUtf8(programs.noProgram());
    Win32ProgramLauncher launcher;
    const std::optional<std::string> reason = launcher.start('"' + player + "\" \"C:\\out dir\\movie.swf\"");
    ASSERT_TRUE(reason);
    EXPECT_NE(reason->find(player), std::string::npos) << *reason;
    EXPECT_EQ(reason->find("%1"), std::string::npos) << *reason;
}

}  // namespace
}  // namespace korvel::process
