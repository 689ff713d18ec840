#include <algorithm>
#include <iterator>
#include <string_view>

#include "settings/StoredSetting.h"
#include "ui/output/FrmDOSOutput.h"
#include "ui/shared/Services.h"

namespace korvel::ui {
namespace {

struct TextSize {
    const char* item;
    double points;
    const char* stored;  // the text kept for it in the store
};
constexpr TextSize textSizes[] = {{"klein", 8, "8"}, {"mittel", 10, "10"}, {"gross", 12, "12"}};

// Kept with the window's place and size. The empty text: no size chosen, the initial one shown.
constexpr settings::SettingKey textSizeKey{"Settings", "textSize3", settings::SettingKind::Text};

}  // namespace

void FrmDOSOutput::wireTextSizes() {
    for (const TextSize& size : textSizes) {
        (*this)[size.item].Click = [this, &size] { chooseTextSize(size.item, size.points); };
    }
}

void FrmDOSOutput::chooseTextSize(std::string_view item, double points) {
    txtOutputs_.setFontSize(points);
    for (const TextSize& size : textSizes) (*this)[size.item].setValue(size.item == item ? 1 : 0);
}

void FrmDOSOutput::restoreTextSize() {
    const auto stored = settings::readStored(services_.settings, textSizeKey);
    if (!stored) return;
    // Only a text the program writes is taken; anything else counts as none.
    const auto size = std::find_if(std::begin(textSizes), std::end(textSizes),
                                   [&](const TextSize& candidate) { return *stored == candidate.stored; });
    if (size != std::end(textSizes)) chooseTextSize(size->item, size->points);
}

void FrmDOSOutput::storeTextSize() {
    const auto size = std::find_if(std::begin(textSizes), std::end(textSizes),
                                   [this](const TextSize& candidate) { return (*this)[candidate.item].checked(); });
    settings::writeStored(services_.settings, textSizeKey, size != std::end(textSizes) ? size->stored : "");
}

}  // namespace korvel::ui
