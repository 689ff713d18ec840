#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace korvel::e2e {

// A folder (with a blank in its name) holding copies of the stand-in compiler and players, the
// compiler's script and the log both stand-ins append their command lines to. The stand-ins
// find script and log through environment variables that Korvel, started later, passes on. The
// compiler is a copy of the stand-in program named `compilerProgram`, named mtasc.exe.
class StandinWorkspace {
public:
    explicit StandinWorkspace(const std::wstring& compilerProgram = L"mtasc.exe");
    ~StandinWorkspace();
    StandinWorkspace(const StandinWorkspace&) = delete;
    StandinWorkspace& operator=(const StandinWorkspace&) = delete;

    std::string compilerPath() const;
    std::string playerPath(int version) const;
    std::string sourcePath() const;
    std::string swfPath() const;
    // A file or folder in the workspace by its path relative to it (UTF-8).
    std::string path(const std::string& relative) const;
    // The next compiles follow this script (see the compiler stand-in's instructions).
    void setCompilerScript(const std::string& script) const;
    std::vector<std::string> loggedCommandLines() const;
    void clearLog() const;

private:
    std::wstring folder_;
};

// Fills the options window's path fields from outside so that a compile can run.
void fillPathsForCompile(HWND form1, const StandinWorkspace& workspace);

// A message box of the given process: waits for it, reads it, answers it.
HWND waitForMessageBox(DWORD processId);
std::string messageBoxText(HWND box);
void closeMessageBox(HWND box);
// Clicks one of the box's buttons by its id (IDYES, IDNO, ...).
void answerMessageBox(HWND box, int button);

}  // namespace korvel::e2e
