/*
 * Creates the folders of a path from the drive downwards and records each one it made, so that the
 * destructor can delete the files first and then the emptied folders.
 */
#include "InstalledFiles.h"

#include <windows.h>

namespace korvel::e2e {

InstalledFiles::~InstalledFiles() {
    for (const std::wstring& file : files_) DeleteFileW(file.c_str());
    // The deepest folder was created last.
    for (auto folder = createdFolders_.rbegin(); folder != createdFolders_.rend(); ++folder) {
        RemoveDirectoryW(folder->c_str());
    }
}

bool InstalledFiles::install(const std::wstring& source, const std::wstring& path) {
    // The search starts after "C:\", so the first folder tried is, for example, C:\Programme.
    for (size_t separator = path.find(L'\\', 3); separator != std::wstring::npos;
         separator = path.find(L'\\', separator + 1)) {
        const std::wstring folder = path.substr(0, separator);
        // Fails for a folder that already exists, which therefore is not recorded and stays.
        if (CreateDirectoryW(folder.c_str(), nullptr)) createdFolders_.push_back(folder);
    }
    if (!CopyFileW(source.c_str(), path.c_str(), FALSE)) return false;
    files_.push_back(path);
    return true;
}

}  // namespace korvel::e2e
