/*
 * Builds full paths beside the workspace's source file and makes files there for the dialogs to
 * choose.
 */
#include "ChooserFiles.h"

#include <fstream>

#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {

std::string inWorkspace(const StandinWorkspace& workspace, const std::string& name) {
    // The workspace holds the source file at its top.
    const std::string source = workspace.sourcePath();
    // "C:\w\Main.as" and "clip.swf" give "C:\w\clip.swf": the + 1 keeps the backslash.
    return source.substr(0, source.rfind('\\') + 1) + name;
}

std::string makeFileInWorkspace(const StandinWorkspace& workspace, const std::string& name) {
    const std::string path = inWorkspace(workspace, name);
    std::ofstream(win32::toWide(path).c_str(), std::ios::binary) << "made by the test\n";
    return path;
}

}  // namespace korvel::e2e
