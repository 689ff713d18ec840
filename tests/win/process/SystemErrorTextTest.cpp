/*
 * Checks the text made for a Windows error code when starting a program fails, against the raw
 * text that FormatMessageA gives for the same code. The raw text is the yardstick: where it holds
 * a numbered insert such as %1, the finished text must name the program's path and keep no insert.
 * The second test applies this to codes 0 to 15999, so it also covers texts that differ between
 * Windows releases and languages.
 */
#include "process/win32/SystemErrorText.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace korvel::process {
namespace {

const std::string path = "C:\\My Tools\\mtasc.exe";

// The text as the system keeps it, with its inserts.
std::string unfilledText(DWORD errorCode) {
    char text[2048];
    // Ignoring inserts leaves %1 in the text and lets the argument list be null. For a code
    // without a text the length is 0, which gives an empty string.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                        errorCode, 0, text, sizeof text, nullptr);
    return std::string(text, length);
}

bool holdsAnInsert(const std::string& text) {
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))) return true;
    }
    return false;
}

TEST(SystemErrorTextTest, ABadProgramsTextNamesThePathInPlaceOfItsInsert) {
    ASSERT_TRUE(holdsAnInsert(unfilledText(ERROR_BAD_EXE_FORMAT))) << "the case shows nothing";
    const std::string text = systemErrorText(ERROR_BAD_EXE_FORMAT, path);
    EXPECT_NE(text.find(path), std::string::npos) << text;
    EXPECT_EQ(text.find("%1"), std::string::npos) << text;
}

TEST(SystemErrorTextTest, NoTextOfTheSystemKeepsAnInsertAndEachOneWithInsertsNamesThePath) {
    int withInserts = 0;
    for (DWORD errorCode = 0; errorCode < 16000; ++errorCode) {
        const std::string unfilled = unfilledText(errorCode);
        if (unfilled.empty()) continue;
        const std::string text = systemErrorText(errorCode, path);
        EXPECT_FALSE(holdsAnInsert(text)) << errorCode << ": " << text;
        EXPECT_FALSE(text.ends_with("\n")) << errorCode;
        if (!holdsAnInsert(unfilled)) continue;
        ++withInserts;
        EXPECT_NE(text.find(path), std::string::npos) << errorCode << ": " << text;
    }
    // Guards against a loop that passes because no system text held an insert.
    EXPECT_GT(withInserts, 0);
}

}  // namespace
}  // namespace korvel::process
