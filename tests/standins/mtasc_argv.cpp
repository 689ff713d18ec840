// Stand-in compiler that reads its arguments as the compiler does: the C runtime's argv, in the
// ANSI code page, and the ANSI file functions. Records its command line (see StandinIo.h), then
// checks that each -cp argument names a folder and that there is a source file and it exists:
// if not, it prints what it misses to standard error, as "File not found : PATH" for a source
// file, and ends with 1. Otherwise it writes a small SWF file to the path after -swf and ends
// with 0, printing nothing.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "StandinIo.h"

namespace {

bool takesValue(std::string_view option) {
    for (const std::string_view valued : {"-swf", "-cp", "-header", "-version", "-frame", "-exclude", "-trace",
                                          "-pack", "-out"}) {
        if (option == valued) return true;
    }
    return false;
}

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Signature, version 7, file length 8: an uncompressed header and nothing more.
bool writeSwf(const std::string& path) {
    static constexpr char header[] = {'F', 'W', 'S', 7, 8, 0, 0, 0};
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(header, 1, sizeof header, file) == sizeof header;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    standin::logCommandLine();
    std::string swf;
    std::vector<std::string> classPaths;
    std::vector<std::string> sources;
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (!takesValue(argument)) {
            if (!argument.starts_with('-')) sources.emplace_back(argument);
        } else if (index + 1 < argc) {
            const char* value = argv[++index];
            if (argument == "-swf") swf = value;
            if (argument == "-cp") classPaths.emplace_back(value);
        }
    }
    std::string missing;
    for (const std::string& folder : classPaths) {
        if (!isFolder(folder)) missing += "Class path not found : " + folder + "\r\n";
    }
    if (sources.empty()) missing += "No source file given\r\n";
    for (const std::string& source : sources) {
        if (!isFile(source)) missing += "File not found : " + source + "\r\n";
    }
    if (!missing.empty()) {
        standin::write(STD_ERROR_HANDLE, missing);
        return 1;
    }
    if (!writeSwf(swf)) {
        standin::write(STD_ERROR_HANDLE, "Fatal error: cannot write " + swf + "\r\n");
        return 2;
    }
    return 0;
}
