/*
 * Drives a setup or uninstall dialog from outside through window messages. The constructor polls
 * the top-level windows until the wizard shows up and keeps its handle, on which the other methods
 * work. Methods that need a certain page first wait for one of its visible controls, so they can
 * follow directly on goOn(), but calls have to come in the order of the wizard's pages. Waits that
 * run out are reported as false, or as a null window() after construction.
 */
#include "installer/SetupWizard.h"

#include <commctrl.h>

#include <chrono>

#include "harness/Harness.h"

namespace korvel::e2e {
namespace {

// The ids the wizard's own dialogs give their controls.
constexpr int goOnButton = 1;
constexpr int componentTree = 1032;
constexpr int finishRunBox = 1203;

constexpr auto pageTime = std::chrono::milliseconds(30000);

struct WizardSearch {
    std::wstring captionEnd;
    HWND found = nullptr;
};

// EnumWindows stops at the first FALSE, so the first window that fits is kept. The class #32770 is
// the one Windows gives its standard dialogs.
BOOL CALLBACK matchWizard(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WizardSearch*>(data);
    wchar_t className[16] = L"";
    GetClassNameW(window, className, 16);
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    // The wizard's caption ends with a blank.
    std::wstring caption = text;
    // For a caption that is empty or all blanks, find_last_not_of gives npos; npos + 1 wraps to 0
    // and the whole text is erased.
    caption.erase(caption.find_last_not_of(L' ') + 1);
    if (IsWindowVisible(window) && std::wstring(className) == L"#32770" && caption.starts_with(L"Korvel ") &&
        caption.ends_with(search.captionEnd)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// A visible control of the wizard's current page by its id; nullptr when there is none.
HWND pageControl(HWND wizard, int id) {
    struct Search {
        int id;
        HWND found = nullptr;
    } search{id};
    // EnumChildWindows also descends into nested dialogs, which GetDlgItem does not, so controls
    // on a page inside the wizard are found.
    EnumChildWindows(
        wizard,
        [](HWND child, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            if (GetDlgCtrlID(child) != search.id || !IsWindowVisible(child)) return TRUE;
            search.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

SetupWizard::SetupWizard(const std::wstring& captionEnd) {
    WizardSearch search{captionEnd};
    waitUntil(
        [&] {
            EnumWindows(matchWizard, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        pageTime);
    window_ = search.found;
}

bool SetupWizard::goOn() const {
    HWND button = GetDlgItem(window_, goOnButton);
    // IsWindowEnabled is FALSE for a null handle, so a missing button ends as a timeout and false.
    if (!waitUntil([&] { return IsWindowEnabled(button) != FALSE; }, pageTime)) return false;
    // Posted: the wizard may show its next page before it answers.
    return PostMessageW(button, BM_CLICK, 0, 0) != FALSE;
}

bool SetupWizard::toggleComponent(int index) const {
    HWND tree = nullptr;
    if (!waitUntil([&] { return (tree = pageControl(window_, componentTree)) != nullptr; }, pageTime)) return false;
    auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    // Steps along the top-level siblings only: index 0 is the root item, and children of a
    // component are not counted. Running past the last one leaves item null.
    for (int at = 0; item && at < index; ++at) {
        item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)));
    }
    if (!item) return false;
    // TVM_GETITEMSTATE returns the state as its result, whereas TVM_GETITEM would need a struct in
    // the wizard's own memory.
    const auto tick = [&] {
        return SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item), TVIS_STATEIMAGEMASK);
    };
    // Read before the key is posted; the final wait looks for any difference, so ticking and
    // unticking both count.
    const LRESULT before = tick();
    SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
    // The space bar, as a user toggles the selected component; the tree tells the page.
    PostMessageW(tree, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageW(tree, WM_KEYUP, VK_SPACE, 0);
    return waitUntil([&] { return tick() != before; });
}

bool SetupWizard::clearRunBox() const {
    HWND box = nullptr;
    if (!waitUntil([&] { return (box = pageControl(window_, finishRunBox)) != nullptr; }, pageTime)) return false;
    SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED;
}

bool SetupWizard::hasGone() const {
    return waitUntil([&] { return !IsWindow(window_); }, pageTime);
}

}  // namespace korvel::e2e
