#include <windows.h>

#include <gtest/gtest.h>

#include "harness/Environment.h"
#include "harness/Harness.h"
#include "harness/ProcessList.h"
#include "platform/win32/base/UniqueHandle.h"

namespace korvel::e2e {
namespace {

// A case that leaves a program running must not keep the test program's desktop, and with it
// the run, waiting: the test program ends what its cases left once they are done.
TEST(LeftRunningTest, AProgramACaseLeavesRunningDoesNotHoldTheRun) {
    std::wstring commandLine = L"\"" + besideThisProgram(L"runner_child.exe") + L"\" linger 600000";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                               nullptr, &startup, &started));
    const win32::UniqueHandle process(started.hProcess);
    const win32::UniqueHandle thread(started.hThread);
    EXPECT_EQ(WaitForSingleObject(process.get(), 500), static_cast<DWORD>(WAIT_TIMEOUT)) << "it runs on";
}

}  // namespace
}  // namespace korvel::e2e
