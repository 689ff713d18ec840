#include "harness/Workspace.h"

#include <shellapi.h>

#include <fstream>
#include <sstream>

#include "harness/Harness.h"
#include "harness/ProcessWindows.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

std::wstring compilerFile(const std::wstring& folder) { return folder + L"\\mtasc\\mtasc.exe"; }
std::wstring playerFile(const std::wstring& folder, int version) {
    return folder + L"\\Flash " + std::to_wstring(version) + L"\\SAFlashPlayer.exe";
}

void deleteTree(const std::wstring& folder) {
    // The shell reads pFrom as a list that ends with an empty string, so a second null must follow
    // the one c_str() supplies.
    std::wstring from = folder + L'\0';
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    // Without this a confirmation or error dialog could stop an unattended run.
    operation.fFlags = FOF_NO_UI;
    SHFileOperationW(&operation);
}

}  // namespace

StandinWorkspace::StandinWorkspace(const std::wstring& compilerProgram) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test programs that run side by side apart. Within one process the name
    // is the same each time, so one workspace must be gone before the next is made.
    folder_ = std::wstring(temp) + L"korvel e2e " + std::to_wstring(GetCurrentProcessId());
    // An earlier process with the same id may have left its folder, with an old log in it.
    deleteTree(folder_);
    CreateDirectoryW(folder_.c_str(), nullptr);
    CreateDirectoryW((folder_ + L"\\mtasc").c_str(), nullptr);
    CopyFileW(besideThisProgram(compilerProgram).c_str(), compilerFile(folder_).c_str(), FALSE);
    for (int version : {6, 7, 8}) {
        CreateDirectoryW((folder_ + L"\\Flash " + std::to_wstring(version)).c_str(), nullptr);
        CopyFileW(besideThisProgram(L"SAFlashPlayer.exe").c_str(), playerFile(folder_, version).c_str(), FALSE);
    }
    std::ofstream((folder_ + L"\\Main.as").c_str()) << "class Main { static function main() {} }\n";
    SetEnvironmentVariableW(L"KORVEL_STANDIN_SCRIPT", (folder_ + L"\\script.txt").c_str());
    SetEnvironmentVariableW(L"KORVEL_STANDIN_LOG", (folder_ + L"\\log.txt").c_str());
    // Creates the script file empty, so that it exists before the first compile.
    setCompilerScript("");
}

StandinWorkspace::~StandinWorkspace() { deleteTree(folder_); }

std::string StandinWorkspace::compilerPath() const { return win32::toUtf8(compilerFile(folder_)); }
std::string StandinWorkspace::playerPath(int version) const { return win32::toUtf8(playerFile(folder_, version)); }
std::string StandinWorkspace::sourcePath() const { return win32::toUtf8(folder_ + L"\\Main.as"); }
std::string StandinWorkspace::swfPath() const { return win32::toUtf8(folder_ + L"\\movie.swf"); }
std::string StandinWorkspace::path(const std::string& relative) const {
    return win32::toUtf8(folder_) + "\\" + relative;
}

// Opening the file truncates it, so a new script replaces the previous one instead of adding to
// it.
void StandinWorkspace::setCompilerScript(const std::string& script) const {
    std::ofstream((folder_ + L"\\script.txt").c_str(), std::ios::binary) << script;
}

// A log that does not exist yet gives an empty list.
std::vector<std::string> StandinWorkspace::loggedCommandLines() const {
    std::ifstream log((folder_ + L"\\log.txt").c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) {
        // Binary mode keeps the carriage return of a CRLF line end, which would spoil comparisons
        // with whole lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

void StandinWorkspace::clearLog() const { DeleteFileW((folder_ + L"\\log.txt").c_str()); }

void fillPathsForCompile(HWND form1, const StandinWorkspace& workspace) {
    setWindowText(findControl(form1, "Text1"), workspace.compilerPath());
    setWindowText(findControl(form1, "textAs"), workspace.sourcePath());
    setWindowText(findControl(form1, "textSwfSave"), workspace.swfPath());
    for (int version : {6, 7, 8}) {
        setWindowText(findControl(form1, "textPlayer" + std::to_string(version)), workspace.playerPath(version));
    }
}

// Returns nullptr when no box shows up before the wait runs out.
HWND waitForMessageBox(DWORD processId) {
    HWND box = nullptr;
    waitUntil([&] { return (box = shownMessageBox(processId)) != nullptr; });
    return box;
}

std::string messageBoxText(HWND box) {
    // The text of a message box is its static control with id 0xFFFF.
    return windowText(GetDlgItem(box, 0xFFFF));
}

void closeMessageBox(HWND box) { answerMessageBox(box, IDOK); }

// Posted, so the caller does not wait for whatever the box's owner does once it is answered.
void answerMessageBox(HWND box, int button) { PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0); }

}  // namespace korvel::e2e
