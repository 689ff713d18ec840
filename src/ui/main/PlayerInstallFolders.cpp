/*
 * Composes the candidate paths of the standalone player for one path field, by joining each
 * programs folder with the folder of the matching product. Nothing here looks at the disk.
 */
#include "ui/main/PlayerInstallFolders.h"

#include <string_view>

namespace korvel::ui {
namespace {

struct PlayerProduct {
    std::string_view field;
    const char* folder;  // the authoring tool's folder that ships the player
};

constexpr PlayerProduct playerProducts[] = {
    {"textPlayer6", "Flash MX"},
    {"textPlayer7", "Flash MX 2004"},
    {"textPlayer8", "Flash 8"},
};

constexpr const char* programFolders[] = {"C:\\Programme", "C:\\Program Files", "C:\\Program Files (x86)"};

}  // namespace

std::vector<std::string> playerInstallPaths(const std::string& playerField) {
    std::vector<std::string> paths;
    for (const PlayerProduct& product : playerProducts) {
        // "textPlayer8" matches one row and gives three paths, in the order of programFolders; a
        // field outside the table gives an empty list.
        if (product.field != playerField) continue;
        for (const char* programs : programFolders) {
            paths.push_back(std::string(programs) + "\\Macromedia\\" + product.folder + "\\Players\\SAFlashPlayer.exe");
        }
    }
    return paths;
}

}  // namespace korvel::ui
