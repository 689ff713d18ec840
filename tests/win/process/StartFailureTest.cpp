// A program that cannot be started is named, with the system's reason, by the compiler's runner
// and by the launcher of the players.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "process/win32/PipeDOSOutputs.h"
#include "process/win32/SystemErrorText.h"
#include "process/win32/Win32ProgramLauncher.h"
#include "support/CaseNames.h"
#include "support/RecordingMessageBox.h"
#include "UnstartablePrograms.h"

namespace korvel::process {
namespace {

using platform::MessageIcon;

struct StartFailureCase {
    const char* description;
    std::wstring (UnstartablePrograms::*program)() const;
    // The system's reason is one of these: for a path beyond the limit it depends on the system
    // and on the rest of the command line.
    std::vector<DWORD> errors;
};

void PrintTo(const StartFailureCase& failure, std::ostream* out) { *out << failure.description; }

class StartFailureTest : public ::testing::TestWithParam<StartFailureCase> {
protected:
    void SetUp() override {
        const bool made = GetParam().program != &UnstartablePrograms::missing;
        ASSERT_EQ(UnstartablePrograms::exists((programs.*GetParam().program)()), made);
    }
    std::string program() const { return win32::toUtf8((programs.*GetParam().program)()); }
    // One for each of the case's errors.
    std::vector<std::string> expectedMessages() const {
        std::vector<std::string> messages;
        for (const DWORD error : GetParam().errors) {
            messages.push_back("File or command not found: " + program() + "\r\n" + systemErrorText(error, program()));
        }
        return messages;
    }

    UnstartablePrograms programs;
};

TEST_P(StartFailureTest, TheCompilersRunnerNamesTheProgramAndTheSystemsReason) {
    support::RecordingMessageBox messageBox;
    PipeDOSOutputs runner(messageBox);
    std::vector<std::string> pieces;
    runner.ReceiveOutputs = [&](const std::string& piece) { pieces.push_back(piece); };

    EXPECT_EQ(runner.ExecuteCommand('"' + program() + "\" -swf \"C:\\out dir\\movie.swf\" Main.as"), "");

    ASSERT_EQ(messageBox.shown.size(), 1u);
    const std::vector<std::string> expected = expectedMessages();
    EXPECT_NE(std::find(expected.begin(), expected.end(), messageBox.shown[0].text), expected.end())
        << messageBox.shown[0].text;
    EXPECT_EQ(messageBox.shown[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(pieces.empty());
    EXPECT_EQ(runner.ExitCode(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartFailureTest,
    ::testing::Values(
        StartFailureCase{"a file named mtasc.exe that is no program", &UnstartablePrograms::noProgram,
                         {ERROR_BAD_EXE_FORMAT}},
        StartFailureCase{"a folder", &UnstartablePrograms::folder, {ERROR_ACCESS_DENIED}},
        StartFailureCase{"a path of more than 260 characters", &UnstartablePrograms::beyondPathLimit,
                         {ERROR_PATH_NOT_FOUND, ERROR_FILE_NOT_FOUND, ERROR_INVALID_NAME, ERROR_FILENAME_EXCED_RANGE}},
        StartFailureCase{"a missing file", &UnstartablePrograms::missing, {ERROR_FILE_NOT_FOUND}}),
    test_support::NameFromDescription{});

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
