/*
 * Checks that text settings written through the store come back unchanged and lie in the registry
 * as plain string values under HKEY_CURRENT_USER\Software, by application and section. The tests
 * write and read through the store, and go past it with registry calls or the reg command to set
 * up odd states or to see what was really stored. They share one real key, which the fixture
 * deletes before and after each test, so they must not run at the same time as another copy of
 * themselves.
 */
#include "settings/win32/RegistrySettingsStore.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace korvel::settings {
namespace {

constexpr const char* application = "KorvelTest";

// The name must match `application`, or the tests would leave their key behind and find old
// values. An absent key merely gives an error code, which is ignored.
void deleteTestKey() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\KorvelTest"); }

std::string outputOf(const char* commandLine) {
    // Binary mode keeps the "\r\n" that a test looks for. If the command cannot be started, the
    // pipe is null, the loop does not run and the output stays empty.
    const std::unique_ptr<FILE, decltype(&_pclose)> pipe(_popen(commandLine, "rb"), &_pclose);
    std::string output;
    char buffer[256];
    for (size_t read; pipe && (read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, read);
    return output;
}

class RegistrySettingsStoreTest : public ::testing::Test {
protected:
    // Deleting here as well clears what an aborted earlier run left behind.
    RegistrySettingsStoreTest() { deleteTestKey(); }
    ~RegistrySettingsStoreTest() override { deleteTestKey(); }

    RegistrySettingsStore store;
};

TEST_F(RegistrySettingsStoreTest, AbsentKeyAndAbsentSectionReadEmpty) {
    // Three cases in turn: no key at all, a section without this value, and a key without this
    // section.
    EXPECT_EQ(store.readSetting(application, "Path", "swfSaveFile"), "");
    store.writeSetting(application, "Path", "textAs", "Main.as");
    EXPECT_EQ(store.readSetting(application, "Path", "swfSaveFile"), "");
    EXPECT_EQ(store.readSetting(application, "Settings", "textAs"), "");
}

TEST_F(RegistrySettingsStoreTest, TextsComeBackExactlyAndReplaceEarlierOnes) {
    // In turn into one key, so that each text also replaces a different one.
    const std::vector<std::string> texts{"C:\\Program Files\\mtasc\\mtasc.exe", "  two  blanks  ", "", "(leer)",
                                         "Grüße ☺", " ", "4110", std::string(1000, 'x'), ""};
    for (const std::string& text : texts) {
        store.writeSetting(application, "Path", "textPath1", text);
        EXPECT_EQ(store.readSetting(application, "Path", "textPath1"), text);
    }
}

TEST_F(RegistrySettingsStoreTest, AValueOfAnotherTypeReadsEmpty) {
    store.writeSetting(application, "Path", "textAs", "Main.as");
    // Written past the store, since the store's own calls here take only texts. The value exists
    // under the right name but is no string, and its neighbour must stay readable.
    const DWORD number = 4110;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Path", L"frameRate", REG_DWORD, &number,
                    sizeof number);
    EXPECT_EQ(store.readSetting(application, "Path", "frameRate"), "");
    EXPECT_EQ(store.readSetting(application, "Path", "textAs"), "Main.as");
}

TEST_F(RegistrySettingsStoreTest, ASectionMadeAnewAfterAReadIsReadAnew) {
    store.writeSetting(application, "Path", "textAs", "Main.as");
    EXPECT_EQ(store.readSetting(application, "Path", "textAs"), "Main.as");
    // Deleted behind the store's back. A key handle kept open from the first read would now refer
    // to a deleted key, and calls through it would fail.
    deleteTestKey();
    store.writeSetting(application, "Path", "textAs", "Other.as");
    EXPECT_EQ(store.readSetting(application, "Path", "textAs"), "Other.as");
}

TEST_F(RegistrySettingsStoreTest, TextIsAStringValueWhereOtherProgramsFindIt) {
    store.writeSetting(application, "Position", "frmDOSOutputTop", "4110 twips");
    // The reg command puts four blanks between name, type and data.
    const std::string listing = outputOf("reg query \"HKCU\\Software\\KorvelTest\\Position\"");
    EXPECT_NE(listing.find("frmDOSOutputTop    REG_SZ    4110 twips\r\n"), std::string::npos) << listing;

    store.writeSetting(application, "Path", "textAs", "Grüße ☺.as");
    // Read as UTF-16, so that a wrong conversion from UTF-8 cannot be hidden by the same mistake
    // on the way back. The size passed is in bytes, not characters.
    wchar_t stored[32] = {};
    DWORD size = sizeof stored;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"Software\\KorvelTest\\Path", L"textAs", RRF_RT_REG_SZ, nullptr, stored,
                           &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(stored, L"Grüße ☺.as");
}

}  // namespace
}  // namespace korvel::settings
