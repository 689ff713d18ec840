/*
 * Puts copies of a small executable at player install paths, starts the program and compares its
 * three player fields with the paths expected there. The copies have to be in place before the
 * start, because the fields are read straight after it. The InstalledFiles object lives in the
 * test body, so its destructor also clears up when an assertion leaves the test early.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>

#include "InstalledFiles.h"
#include "StoredSettingsTest.h"
#include "platform/win32/base/TextConversion.h"
#include "support/CaseNames.h"

namespace korvel::e2e {
namespace {

constexpr const wchar_t* germanPlayer6 = LR"(C:\Programme\Macromedia\Flash MX\Players\SAFlashPlayer.exe)";
constexpr const wchar_t* germanPlayer7 = LR"(C:\Programme\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";
constexpr const wchar_t* englishPlayer7 = LR"(C:\Program Files\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";
constexpr const wchar_t* x86Player7 = LR"(C:\Program Files (x86)\Macromedia\Flash MX 2004\Players\SAFlashPlayer.exe)";
constexpr const wchar_t* englishPlayer8 = LR"(C:\Program Files\Macromedia\Flash 8\Players\SAFlashPlayer.exe)";

struct InstallCase {
    const char* description;
    std::vector<const wchar_t*> installed;
    std::vector<StoredKey> stored;
    // Needs exactly three entries, as the test indexes it by version minus 6; an empty text means
    // that the field stays empty.
    std::vector<std::wstring> found;  // in textPlayer6, textPlayer7, textPlayer8
};

void PrintTo(const InstallCase& install, std::ostream* out) { *out << install.description; }

class InstallFoldersTest : public StoredSettingsTest, public ::testing::WithParamInterface<InstallCase> {};

TEST_P(InstallFoldersTest, AnEmptyPlayerPathIsFoundInTheInstallFoldersInTheirOrder) {
    InstalledFiles files;
    for (const wchar_t* path : GetParam().installed) {
        ASSERT_TRUE(files.install(besideThisProgram(L"SAFlashPlayer.exe"), path)) << win32::toUtf8(path);
    }
    // A fatal failure inside start() only returns from start(); the macro ends the test here too,
    // before the window is used.
    ASSERT_NO_FATAL_FAILURE(start(GetParam().stored));
    for (int version : {6, 7, 8}) {
        const std::string field = "textPlayer" + std::to_string(version);
        EXPECT_EQ(windowText(findControl(form1, field)), win32::toUtf8(GetParam().found[version - 6])) << field;
    }
}

// In the two cases about order, the folder expected to win is installed second, so taking the copy
// made first would fail. In the last case a player 7 does exist in a searched folder, yet the
// field must keep the stored path on D:.
INSTANTIATE_TEST_SUITE_P(
    Folders, InstallFoldersTest,
    ::testing::Values(
        InstallCase{"Programme before Program Files", {englishPlayer7, germanPlayer7}, {}, {L"", germanPlayer7, L""}},
        InstallCase{"Program Files before Program Files x86", {x86Player7, englishPlayer7}, {},
                    {L"", englishPlayer7, L""}},
        InstallCase{"Program Files x86 when it is the only one", {x86Player7}, {}, {L"", x86Player7, L""}},
        InstallCase{"each version in its own folder", {germanPlayer6, englishPlayer8}, {},
                    {germanPlayer6, L"", englishPlayer8}},
        InstallCase{"a stored path is never searched, even when its file is gone",
                    {germanPlayer7},
                    {{"Path", "player7", R"(D:\gone\SAFlashPlayer.exe)"}},
                    {L"", LR"(D:\gone\SAFlashPlayer.exe)", L""}}),
    test_support::NameFromDescription{});

}  // namespace
}  // namespace korvel::e2e
