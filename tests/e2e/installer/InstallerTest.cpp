/*
 * Runs the setup and the uninstaller as real processes and checks what they leave in the file
 * system and under HKEY_CURRENT_USER. The cases share that state and must run in the order
 * written: the first demands an empty prefix, the next ones need its install, and the two wizard
 * cases start from what the silent uninstall left. StartedProgram starts and ends the processes,
 * SetupWizard goes through the pages, and small helpers read folders, registry values and the
 * shortcut.
 */
#include <windows.h>

#include <shlobj.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "harness/Environment.h"
#include "harness/Harness.h"
#include "harness/ProcessList.h"
#include "harness/ProcessWindows.h"
#include "harness/RegistryListing.h"
#include "harness/StandinLog.h"
#include "harness/Workspace.h"
#include "installer/SetupWizard.h"
#include "platform/win32/base/ComObject.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/view/Automation.h"

// The setup that scripts/package.sh builds, as a user meets it, in a prefix made afresh for this
// run: a silent install, the installed Korvel and its .as command, a silent uninstall. The cases
// follow one another as those steps do.
namespace korvel::e2e {
namespace {

constexpr const wchar_t* uninstallKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Korvel";
// Lies below asKey, so the uninstall case can check that both the command and its parent are gone.
constexpr const wchar_t* asCommandKey = L"Software\\Classes\\SystemFileAssociations\\.as\\shell\\Korvel";
constexpr const wchar_t* asKey = L"Software\\Classes\\SystemFileAssociations\\.as";
// An upper limit for waits, not a delay: they return as soon as the awaited state is reached.
constexpr auto setupTime = std::chrono::milliseconds(60000);

// The shell allocates the path, and the caller frees it whether or not the call succeeded; freeing
// null does nothing. A failure gives an empty string.
std::wstring knownFolder(REFKNOWNFOLDERID folder) {
    wchar_t* path = nullptr;
    std::wstring result;
    if (SUCCEEDED(SHGetKnownFolderPath(folder, 0, nullptr, &path))) result = path;
    CoTaskMemFree(path);
    return result;
}

std::wstring installFolder() { return knownFolder(FOLDERID_LocalAppData) + L"\\Programs\\Korvel"; }
std::wstring startMenuShortcut() { return knownFolder(FOLDERID_Programs) + L"\\Korvel.lnk"; }

// True for folders as well as files.
bool exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Failure to open for any reason counts as absence.
bool keyExists(const wchar_t* key) {
    win32::UniqueRegistryKey opened;
    return RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, opened.put()) == ERROR_SUCCESS;
}

// A REG_SZ value of a key under HKCU; empty when there is none.
std::wstring registryText(const wchar_t* key, const wchar_t* value) {
    // RegGetValueW takes the size in bytes, hence sizeof, and ends the text with a null. A value
    // that does not fit the 2048 characters makes it fail, and so reads as empty. A null value
    // name reads the key's default value.
    wchar_t text[2048];
    DWORD size = sizeof text;
    if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return {};
    return text;
}

// Binary mode, so that the bytes compare exactly. A file that cannot be opened reads as empty.
std::string fileContents(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A program started from a command line as the shell starts one, ended at the latest when this goes.
class StartedProgram {
public:
    // Taken by value because CreateProcessW may write into the command line it is given. With no
    // separate program name the program is the line's first word, so callers quote paths that can
    // hold blanks. On failure the object stays without a process and started() is false.
    explicit StartedProgram(std::wstring commandLine) {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &started)) {
            process_.reset(started.hProcess);
            const win32::UniqueHandle thread(started.hThread);
            processId_ = started.dwProcessId;
        }
    }
    ~StartedProgram() {
        // A wait of zero just asks whether the process still runs; one that has ended is left
        // alone.
        if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.get(), 1);
            // TerminateProcess returns before the process is gone. While it lives, its program
            // file stays in use, which would get in the way of a following install or uninstall.
            WaitForSingleObject(process_.get(), 5000);
        }
    }
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return static_cast<bool>(process_); }
    // The exit code once it ended within `wait`, STILL_ACTIVE otherwise.
    DWORD exitCode(std::chrono::milliseconds wait) const {
        // STILL_ACTIVE is 259, so a timeout cannot be mistaken for the 0 or 2 that the cases
        // expect.
        DWORD code = STILL_ACTIVE;
        if (WaitForSingleObject(process_.get(), static_cast<DWORD>(wait.count())) == WAIT_OBJECT_0) {
            GetExitCodeProcess(process_.get(), &code);
        }
        return code;
    }
    // Looks through the visible top-level windows of this very process, so a window of another
    // running Korvel does not count. False when none turns up before the wait runs out.
    bool showsOptionsWindow() const {
        return waitUntil([&] {
            for (HWND window : visibleTopLevelWindows(processId_)) {
                if (win32::automationName(window) == "Form1") return true;
            }
            return false;
        });
    }

private:
    win32::UniqueHandle process_;
    DWORD processId_ = 0;
};

// A failed ASSERT ends just this helper; the calling case carries on with its own checks.
void runSetupSilently() {
    const std::wstring setup = environmentVariable(L"KORVEL_SETUP");
    ASSERT_TRUE(exists(setup)) << "no setup at KORVEL_SETUP: " << win32::toUtf8(setup);
    // /S runs the setup without its pages, so it can end with no one to answer it.
    const StartedProgram installing(L"\"" + setup + L"\" /S");
    ASSERT_TRUE(installing.started());
    EXPECT_EQ(installing.exitCode(setupTime), 0u);
}

// Where the shortcut leads, as the shell reads it.
std::wstring shortcutTarget(const std::wstring& shortcut) {
    // Needs COM initialised on the calling thread, which the fixture does. The link object is
    // created empty and then filled from the .lnk file through its IPersistFile interface; an
    // empty result means that one of these steps failed.
    win32::ComReference<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(link.put())))) {
        return {};
    }
    win32::ComReference<IPersistFile> file;
    if (FAILED(link.get()->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()))) ||
        FAILED(file.get()->Load(shortcut.c_str(), STGM_READ))) {
        return {};
    }
    wchar_t target[MAX_PATH] = L"";
    link.get()->GetPath(target, MAX_PATH, nullptr, 0);
    return target;
}

class InstallerTest : public ::testing::Test {
protected:
    // Once for the whole suite, on the thread that runs the cases, because shortcutTarget creates
    // a COM object.
    static void SetUpTestSuite() { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    static void TearDownTestSuite() { CoUninitialize(); }
};

// A setting stored before the install, which neither installing nor uninstalling may touch.
constexpr const char* keptSettingSection = "Settings";
constexpr const char* keptSettingKey = "textTrace";
constexpr const char* keptSettingText = "kept across installs";

TEST_F(InstallerTest, ASilentInstallPutsTheProgramShortcutEntryAndCommandInPlace) {
    // Files left from an earlier install could satisfy the checks below without the setup having
    // done anything.
    ASSERT_FALSE(exists(installFolder())) << "the prefix is not fresh";
    storeSetting(keptSettingSection, keptSettingKey, keptSettingText);
    runSetupSilently();

    const std::wstring folder = installFolder();
    const std::wstring korvel = folder + L"\\Korvel.exe";
    const std::wstring uninstaller = folder + L"\\Uninstall.exe";
    EXPECT_EQ(fileContents(korvel), fileContents(besideThisProgram(L"Korvel.exe"))) << "the built Korvel.exe";
    EXPECT_TRUE(exists(uninstaller));
    EXPECT_EQ(shortcutTarget(startMenuShortcut()), korvel);

    EXPECT_EQ(registryText(uninstallKey, L"DisplayName"), L"Korvel");
    EXPECT_EQ(registryText(uninstallKey, L"DisplayVersion"), environmentVariable(L"KORVEL_VERSION"));
    EXPECT_EQ(registryText(uninstallKey, L"Publisher"), L"Wendrik");
    EXPECT_EQ(registryText(uninstallKey, L"DisplayIcon"), korvel + L",0");
    EXPECT_EQ(registryText(uninstallKey, L"InstallLocation"), folder);
    // The path lies in the user's profile and may hold blanks, so the stored command lines carry
    // quotes, unlike InstallLocation and DisplayIcon.
    EXPECT_EQ(registryText(uninstallKey, L"UninstallString"), L"\"" + uninstaller + L"\"");
    EXPECT_EQ(registryText(uninstallKey, L"QuietUninstallString"), L"\"" + uninstaller + L"\" /S");
    DWORD kilobytes = 0;
    DWORD size = sizeof kilobytes;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, uninstallKey, L"EstimatedSize", RRF_RT_REG_DWORD, nullptr, &kilobytes,
                           &size),
              ERROR_SUCCESS);
    WIN32_FILE_ATTRIBUTE_DATA program{};
    GetFileAttributesExW(korvel.c_str(), GetFileExInfoStandard, &program);
    // EstimatedSize counts kilobytes, and the division rounds down: a program of 1,500,000 bytes
    // asks for at least 1464.
    EXPECT_GE(kilobytes, program.nFileSizeLow / 1024) << "at least the program's size";

    // The null name reads the key's default value, which the shell shows as the menu text.
    EXPECT_EQ(registryText(asCommandKey, nullptr), L"Compile with Korvel");
    EXPECT_EQ(registryText((std::wstring(asCommandKey) + L"\\command").c_str(), nullptr),
              L"\"" + korvel + L"\" \"%1\"");
    // A key here could change what opens .as files, while one under SystemFileAssociations just
    // adds a command to their menu.
    EXPECT_FALSE(keyExists(L"Software\\Classes\\.as")) << "the user's default program for .as is theirs";
}

TEST_F(InstallerTest, InstallingOverTheInstalledVersionKeepsTheSettings) {
    // Runs over the install of the case before, with the stored setting already in place.
    runSetupSilently();
    EXPECT_EQ(listedSettings()[std::string(keptSettingSection) + "\\" + keptSettingKey], keptSettingText);
    EXPECT_TRUE(exists(installFolder() + L"\\Korvel.exe"));
}

TEST_F(InstallerTest, TheInstalledKorvelStarts) {
    // Ended by the destructor when the case is over, so it does not run on into the next one.
    const StartedProgram korvel(L"\"" + installFolder() + L"\\Korvel.exe\"");
    ASSERT_TRUE(korvel.started());
    EXPECT_TRUE(korvel.showsOptionsWindow());
}

// The shell puts the file in for %1 and starts the command line as it stands.
TEST_F(InstallerTest, TheAsCommandCompilesTheFileItIsGiven) {
    // Made before Korvel starts, so that Korvel inherits the variables naming script and log.
    // Being declared first it is also destroyed last, after Korvel has been ended.
    const StandinWorkspace workspace;
    storeSetting("Path", "mtasc", workspace.compilerPath());
    storeSetting("Path", "player7", workspace.playerPath(7));
    // Names Main.as, not the clicked file, so the last check can tell which of the two was
    // compiled.
    storeSetting("Settings", "asFile", workspace.sourcePath());
    storeSetting("Settings", "swfSaveFile", workspace.swfPath());
    // The blank in the name puts the quotes round %1 to the test: without them the name would
    // arrive as two words.
    const std::string clicked = workspace.path("Clicked File.as");
    std::ofstream(win32::toWide(clicked).c_str()) << "class Clicked { static function main() {} }\n";

    std::wstring commandLine = registryText((std::wstring(asCommandKey) + L"\\command").c_str(), nullptr);
    const size_t placeholder = commandLine.find(L"%1");
    ASSERT_NE(placeholder, std::wstring::npos) << win32::toUtf8(commandLine);
    // Replaces the two characters of %1 and leaves the quotes around them standing.
    commandLine.replace(placeholder, 2, win32::toWide(clicked));
    const StartedProgram korvel(commandLine);
    ASSERT_TRUE(korvel.started());
    EXPECT_TRUE(korvel.showsOptionsWindow());
    // Compiled, and the shortcut player started with the SWF file and ended, as it does.
    const std::vector<std::string> expected{"compiler", playerCommandLine(workspace, 7, workspace.swfPath())};
    // The whole log has to match: one compile, then one player run with the SWF file, and nothing
    // besides.
    ASSERT_TRUE(waitUntil([&] { return loggedRuns(workspace) == expected; })) << "no compile";
    // The first line is the compiler's, as the match above has shown; loggedRuns had shortened it,
    // so it is read again in full.
    const std::string compile = workspace.loggedCommandLines().front();
    EXPECT_TRUE(compile.ends_with("\"" + clicked + "\"")) << compile;
}

// The uninstaller runs on from a copy of itself in the temporary folder, under this name, unless
// told the install folder with _?=, which makes it run where it is and end when it is done.
constexpr const wchar_t* uninstallerCopy = L"Un.exe";

TEST_F(InstallerTest, AnUninstallWhileKorvelRunsRemovesNothing) {
    const std::wstring korvelFile = installFolder() + L"\\Korvel.exe";
    const StartedProgram korvel(L"\"" + korvelFile + L"\"");
    // Waits for the window, so that Korvel is surely up before the uninstaller looks for it.
    ASSERT_TRUE(korvel.showsOptionsWindow());
    // _?= takes the rest of the line as the folder, so it comes last and without quotes. As the
    // uninstaller then works in this process, its exit code is the one checked below.
    const StartedProgram uninstalling(L"\"" + installFolder() + L"\\Uninstall.exe\" /S _?=" + installFolder());
    ASSERT_TRUE(uninstalling.started());
    EXPECT_EQ(uninstalling.exitCode(setupTime), 2u) << "aborted";

    EXPECT_TRUE(exists(korvelFile));
    EXPECT_TRUE(exists(startMenuShortcut()));
    EXPECT_TRUE(keyExists(uninstallKey));
    EXPECT_TRUE(keyExists(asCommandKey));
}

TEST_F(InstallerTest, ASilentUninstallLeavesNothingButTheSettings) {
    // The line comes from the registry, so the case also proves that the stored command works as
    // it stands.
    const std::wstring quietUninstall = registryText(uninstallKey, L"QuietUninstallString");
    ASSERT_FALSE(quietUninstall.empty());
    const StartedProgram uninstalling(quietUninstall);
    ASSERT_TRUE(uninstalling.started());
    // This is the exit code of the process started here, which hands the work to its copy; the
    // waits below are for the copy.
    EXPECT_EQ(uninstalling.exitCode(setupTime), 0u);
    // The entry goes last but for the settings, which the copy then leaves.
    EXPECT_TRUE(waitUntil([] { return !keyExists(uninstallKey); }, setupTime));
    // The copy may still be deleting after the entry has gone, so the folder is checked once no
    // such process is left.
    EXPECT_TRUE(waitUntil([] { return processesNamed(uninstallerCopy).empty(); }, setupTime));

    EXPECT_FALSE(exists(installFolder()));
    EXPECT_FALSE(exists(startMenuShortcut()));
    EXPECT_FALSE(keyExists(asCommandKey));
    EXPECT_FALSE(keyExists(asKey)) << "nothing else was there for .as";
    EXPECT_EQ(listedSettings()[std::string(keptSettingSection) + "\\" + keptSettingKey], keptSettingText);
}

// The components as the setup's and the uninstaller's pages list them.
constexpr int asCommandComponent = 1;
constexpr int removeSettingsComponent = 1;

// Builds on the silent uninstall before it: the command key is gone by then, so its absence at the
// end shows that this install did not write it.
TEST_F(InstallerTest, TheSetupsPagesInstallWithoutTheCommandOnceItIsUnticked) {
    const StartedProgram installing(L"\"" + environmentVariable(L"KORVEL_SETUP") + L"\"");
    ASSERT_TRUE(installing.started());
    const SetupWizard setup(L"Setup");
    ASSERT_NE(setup.window(), nullptr);
    ASSERT_TRUE(setup.toggleComponent(asCommandComponent));
    saveScreenshot(setup.window(), "setup-components-unticked");
    ASSERT_TRUE(setup.goOn()) << "to the folder";
    ASSERT_TRUE(setup.goOn()) << "install";
    ASSERT_TRUE(setup.clearRunBox());
    saveScreenshot(setup.window(), "setup-finished");
    ASSERT_TRUE(setup.goOn()) << "finish";
    // The process ends after the last page is left, so the exit code is read here and not earlier.
    EXPECT_EQ(installing.exitCode(setupTime), 0u);

    EXPECT_TRUE(exists(installFolder() + L"\\Korvel.exe"));
    EXPECT_TRUE(keyExists(uninstallKey));
    EXPECT_FALSE(keyExists(asCommandKey));
}

TEST_F(InstallerTest, TickingAlsoRemoveMySettingsInTheUninstallerRemovesThem) {
    // The silent uninstall has to have kept the settings; with none stored, their absence at the
    // end would prove nothing.
    ASSERT_TRUE(storedSettingsExist());
    // UninstallString has no /S, so the pages appear. The process started here hands over to a
    // copy, so the case follows the wizard's window and the registry instead of an exit code.
    const StartedProgram uninstalling(registryText(uninstallKey, L"UninstallString"));
    ASSERT_TRUE(uninstalling.started());
    const SetupWizard uninstaller(L"Uninstall");
    ASSERT_NE(uninstaller.window(), nullptr);
    ASSERT_TRUE(uninstaller.goOn()) << "past the confirmation";
    ASSERT_TRUE(uninstaller.toggleComponent(removeSettingsComponent));
    saveScreenshot(uninstaller.window(), "uninstall-components-ticked");
    ASSERT_TRUE(uninstaller.goOn()) << "uninstall";
    // The removal has to be through before the wizard is told to close.
    EXPECT_TRUE(waitUntil([] { return !keyExists(uninstallKey); }, setupTime));
    ASSERT_TRUE(uninstaller.goOn()) << "close";
    EXPECT_TRUE(uninstaller.hasGone());

    EXPECT_FALSE(exists(installFolder()));
    EXPECT_FALSE(storedSettingsExist());
}

}  // namespace
}  // namespace korvel::e2e
