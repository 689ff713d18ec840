#pragma once

#include <string>
#include <vector>

namespace korvel::e2e {

// Files put into the Wine prefix's drive for a test, with every folder they needed; all of it is
// removed again when the object goes, so that later starts find nothing.
class InstalledFiles {
public:
    InstalledFiles() = default;
    ~InstalledFiles();
    InstalledFiles(const InstalledFiles&) = delete;
    InstalledFiles& operator=(const InstalledFiles&) = delete;

    // A copy of `source` at the absolute `path`; false when it could not be made.
    bool install(const std::wstring& source, const std::wstring& path);

private:
    std::vector<std::wstring> files_;
    std::vector<std::wstring> createdFolders_;
};

}  // namespace korvel::e2e
