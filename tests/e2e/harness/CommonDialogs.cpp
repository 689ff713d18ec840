/*
 * Finds the common dialogs of another process and drives them with window messages. A click on a
 * button is posted, and the dialog it opens is then polled for by class and owner; the other
 * functions reach the boxes inside a dialog by control id. Choosing a file or a colour first sends
 * the texts to the boxes and then posts the OK press, so the texts are in place when OK is
 * handled.
 */
#include "harness/CommonDialogs.h"

#include <dlgs.h>

#include "harness/Harness.h"
#include "harness/ProcessWindows.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

// The colour dialog's red, green and blue boxes (Wine's colordlg.h; the same ids as Windows').
constexpr int colourBoxIds[] = {0x2c2, 0x2c3, 0x2c4};

bool isDialog(HWND window) {
    // Longer class names are cut to 15 characters, which still cannot equal the six of #32770.
    wchar_t className[16];
    return GetClassNameW(window, className, 16) && lstrcmpW(className, L"#32770") == 0;
}

// The edit control inside the file name box: a combo box, which Wine wraps in a ComboBoxEx32.
HWND editInside(HWND window) {
    // Depth first: each child is tested, then its own descendants, before the next sibling. An
    // Edit in a combo box in a ComboBoxEx32 is so found at the third level.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16];
        if (GetClassNameW(child, className, 16) && lstrcmpW(className, L"Edit") == 0) return child;
        if (HWND inner = editInside(child)) return inner;
    }
    return nullptr;
}

}  // namespace

HWND waitForDialogOwnedBy(DWORD processId, HWND owner) {
    HWND found = nullptr;
    waitUntil([&] {
        for (HWND window : visibleTopLevelWindows(processId)) {
            // The owner tells the wanted dialog from others of the same process, such as one
            // opened by another window.
            if (isDialog(window) && GetWindow(window, GW_OWNER) == owner) {
                found = window;
                return true;
            }
        }
        return false;
    });
    return found;
}

HWND clickForDialog(DWORD processId, HWND window, const std::string& button) {
    // Posted: the click does not return before the dialog has closed.
    PostMessageW(findControl(window, button), BM_CLICK, 0, 0);
    return waitForDialogOwnedBy(processId, window);
}

bool waitUntilClosed(HWND dialog) {
    return waitUntil([&] { return !IsWindow(dialog); });
}

void pressDialogButton(HWND dialog, int buttonId) { PostMessageW(GetDlgItem(dialog, buttonId), BM_CLICK, 0, 0); }

std::vector<std::string> comboBoxItems(HWND comboBox) {
    std::vector<std::string> items;
    const LRESULT count = SendMessageW(comboBox, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        // CB_GETLBTEXT also writes a terminating null, which CB_GETLBTEXTLEN does not count. For
        // "abc" the buffer has 4 characters, and the resize to the returned 3 drops the null
        // again.
        std::wstring text(static_cast<size_t>(SendMessageW(comboBox, CB_GETLBTEXTLEN, index, 0)) + 1, L'\0');
        text.resize(
            static_cast<size_t>(SendMessageW(comboBox, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()))));
        items.push_back(win32::toUtf8(text));
    }
    return items;
}

HWND fileTypeList(HWND fileDialog) { return GetDlgItem(fileDialog, cmb1); }

HWND folderList(HWND fileDialog) { return GetDlgItem(fileDialog, cmb2); }

std::string fileNameText(HWND fileDialog) { return windowText(editInside(GetDlgItem(fileDialog, cmb13))); }

void chooseFile(HWND fileDialog, const std::string& path) {
    setWindowText(editInside(GetDlgItem(fileDialog, cmb13)), path);
    pressDialogButton(fileDialog, IDOK);
}

std::vector<std::string> colourBoxTexts(HWND colourDialog) {
    std::vector<std::string> texts;
    for (int id : colourBoxIds) texts.push_back(windowText(GetDlgItem(colourDialog, id)));
    return texts;
}

void chooseColour(HWND colourDialog, int red, int green, int blue) {
    const int parts[] = {red, green, blue};
    for (int index = 0; index < 3; ++index) {
        setWindowText(GetDlgItem(colourDialog, colourBoxIds[index]), std::to_string(parts[index]));
    }
    pressDialogButton(colourDialog, IDOK);
}

}  // namespace korvel::e2e
