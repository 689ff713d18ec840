#include "harness/TabPages.h"

#include <commctrl.h>

#include "harness/Harness.h"

namespace korvel::e2e {

bool showTabPage(HWND form1, int tab) {
    HWND tabStrip = findControl(form1, "SSTab1");
    // TCM_SETCURFOCUS, unlike TCM_SETCURSEL, notifies the owner as a click does.
    SendMessageW(tabStrip, TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0);
    return waitUntil([&] { return SendMessageW(tabStrip, TCM_GETCURSEL, 0, 0) == tab; });
}

}  // namespace korvel::e2e
