// Stand-in compiler. Records its command line (see StandinIo.h), then follows the script in the
// file named by KORVEL_STANDIN_SCRIPT, one instruction a line, in order:
//   err TEXT    prints TEXT and CR LF to standard error, where the compiler writes its messages
//   out TEXT    prints TEXT and CR LF to standard output
//   exit N      ends with exit code N (default 0)
//   noswf       does not write the SWF file
// TEXT is passed on byte for byte. Unless told otherwise it writes a small SWF file to the path
// after -swf. Without a script it prints nothing, writes the SWF file and ends with 0.
#include <cstdlib>

#include "StandinIo.h"

namespace {

// The path after -swf, quoted or not.
std::wstring swfPath() {
    const std::wstring_view commandLine = GetCommandLineW();
    const size_t option = commandLine.find(L" -swf ");
    if (option == std::wstring_view::npos) return {};
    std::wstring_view rest = commandLine.substr(option + 6);
    const wchar_t end = rest.starts_with(L'"') ? L'"' : L' ';
    if (end == L'"') rest.remove_prefix(1);
    return std::wstring(rest.substr(0, rest.find(end)));
}

void writeSwf(const std::wstring& path) {
    if (path.empty()) return;
    // Signature, version 7, file length 8: an uncompressed header and nothing more.
    static constexpr char header[] = {'F', 'W', 'S', 7, 8, 0, 0, 0};
    std::ofstream(path.c_str(), std::ios::binary).write(header, sizeof header);
}

}  // namespace

int main() {
    standin::logCommandLine();
    int exitCode = 0;
    bool writesSwf = true;
    const std::wstring scriptPath = standin::environment(L"KORVEL_STANDIN_SCRIPT");
    std::ifstream script(scriptPath.c_str(), std::ios::binary);
    for (std::string line; !scriptPath.empty() && std::getline(script, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string_view instruction(line);
        if (instruction.starts_with("err ")) {
            standin::write(STD_ERROR_HANDLE, line.substr(4) + "\r\n");
        } else if (instruction.starts_with("out ")) {
            standin::write(STD_OUTPUT_HANDLE, line.substr(4) + "\r\n");
        } else if (instruction.starts_with("exit ")) {
            exitCode = std::atoi(line.c_str() + 5);
        } else if (instruction == "noswf") {
            writesSwf = false;
        }
    }
    if (writesSwf) writeSwf(swfPath());
    return exitCode;
}
