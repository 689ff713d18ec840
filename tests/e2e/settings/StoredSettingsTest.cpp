/*
 * Prepares the store before the program launches and ends the program through its own button, with
 * helpers that read a live window's state.
 */
#include "StoredSettingsTest.h"

#include "harness/RegistryListing.h"

namespace korvel::e2e {
namespace {

// An inch has 1440 twips, and 1440 / 96 DPI is 15.
constexpr int twipsPerPixel = 15;

}  // namespace

void StoredSettingsTest::start(const std::vector<StoredKey>& stored) {
    // Written before the process is created, so that the program finds the keys when it starts.
    for (const StoredKey& key : stored) storeSetting(key.section, key.key, key.text);
    korvel = std::make_unique<KorvelProcess>();
    form1 = korvel->waitForVisibleWindow("Form1");
    ASSERT_NE(form1, nullptr);
}

void StoredSettingsTest::quit() {
    // Posted: the click runs the close, which destroys the button.
    PostMessageW(findControl(form1, "schluss"), BM_CLICK, 0, 0);
    ASSERT_TRUE(korvel->hasEnded(std::chrono::milliseconds(15000)));
}

TwipsPlace placeInTwips(HWND window) {
    RECT outer;
    GetWindowRect(window, &outer);
    return {outer.left * twipsPerPixel, outer.top * twipsPerPixel, (outer.right - outer.left) * twipsPerPixel,
            (outer.bottom - outer.top) * twipsPerPixel};
}

bool isChecked(HWND window, const char* control) {
    return SendMessageW(findControl(window, control), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace korvel::e2e
