/*
 * Builds menus from the flat list of a window's controls, where an item names its menu as its
 * container. Commands are derived from an item's index in that whole list, so the list's order
 * must not change while a menu built from it is in use. Menu bar and popup items count up from
 * firstId, while system menu items use multiples of 16 that itemOfSystemCommand turns back into an
 * index.
 */
#include "platform/win32/view/MenuBar.h"

#include <algorithm>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {

UniqueMenu makePopupMenu(const ui::Window& window, const ui::Control& menu, UINT firstId) {
    UniqueMenu popup(CreatePopupMenu());
    UINT id = firstId;
    for (const ui::Control* item : window.controls()) {
        if (item->kind() == ui::ControlKind::MenuItem && item->design().container == menu.name()) {
            const UINT state =
                (item->enabled() ? MF_ENABLED : MF_GRAYED) | (item->checked() ? MF_CHECKED : MF_UNCHECKED);
            AppendMenuW(popup.get(), MF_STRING | state, id, toWide(item->text()).c_str());
        }
        // Counts every control, not just this menu's items: with firstId 100, an item at index 3
        // gets 103 whichever menu holds it.
        ++id;
    }
    return popup;
}

namespace {

// Below the system's own commands, which start at SC_SIZE.
UINT systemCommandOfItem(size_t index) { return static_cast<UINT>(index + 1) << 4; }

}  // namespace

void appendToSystemMenu(HWND handle, const ui::Window& window) {
    const std::string& menu = window.design().systemMenu;
    if (menu.empty()) return;
    HMENU system = GetSystemMenu(handle, FALSE);
    if (!system) return;
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    size_t index = 0;
    for (const ui::Control* item : window.controls()) {
        if (item->kind() == ui::ControlKind::MenuItem && item->design().container == menu) {
            const UINT tick = item->checked() ? MF_CHECKED : MF_UNCHECKED;
            AppendMenuW(system, MF_STRING | tick, systemCommandOfItem(index), toWide(item->text()).c_str());
            // Found again by its control when its tick changes.
            MENUITEMINFOW data{
                .cbSize = sizeof data, .fMask = MIIM_DATA, .dwItemData = reinterpret_cast<ULONG_PTR>(item)};
            // The item just appended is the last one, so it is addressed by position.
            SetMenuItemInfoW(system, static_cast<UINT>(GetMenuItemCount(system) - 1), TRUE, &data);
        }
        ++index;
    }
}

void tickSystemMenuItem(HWND handle, const ui::Control& item) {
    if (item.design().container != item.owner().design().systemMenu) return;
    HMENU system = GetSystemMenu(handle, FALSE);
    const int count = system ? GetMenuItemCount(system) : 0;
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOW data{.cbSize = sizeof data, .fMask = MIIM_DATA};
        if (!GetMenuItemInfoW(system, static_cast<UINT>(position), TRUE, &data)) continue;
        // The stored pointer is only compared, never followed, so the system's own entries can be
        // passed over in the same way.
        if (data.dwItemData != reinterpret_cast<ULONG_PTR>(&item)) continue;
        const UINT tick = item.checked() ? MF_CHECKED : MF_UNCHECKED;
        CheckMenuItem(system, static_cast<UINT>(position), MF_BYPOSITION | tick);
        return;
    }
}

std::optional<size_t> itemOfSystemCommand(WPARAM command) {
    // The low four bits are the system's and are masked off first: 0x33 becomes 0x30, and (0x30 >>
    // 4) - 1 gives index 2.
    const auto chosen = static_cast<UINT>(command & 0xFFF0);
    if (chosen == 0 || chosen >= SC_SIZE) return std::nullopt;
    return (chosen >> 4) - 1;
}

namespace {

// A hidden menu pops up as a context menu instead.
bool inMenuBar(const ui::Control& control) { return control.kind() == ui::ControlKind::Menu && control.visible(); }

}  // namespace

bool hasMenuBar(const ui::Window& window) {
    return std::ranges::any_of(window.controls(), [](const ui::Control* control) { return inMenuBar(*control); });
}

UniqueMenu makeMenuBar(const ui::Window& window, UINT firstId) {
    UniqueMenu bar;
    for (const ui::Control* menu : window.controls()) {
        if (!inMenuBar(*menu)) continue;
        // Made at the first visible menu, so a window without one gets an empty handle and no bar.
        if (!bar) bar.reset(CreateMenu());
        UniqueMenu popup = makePopupMenu(window, *menu, firstId);
        // Once appended, the popup belongs to the bar.
        if (AppendMenuW(bar.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup.get()),
                        toWide(menu->text()).c_str())) {
            popup.release();
        }
    }
    return bar;
}

}  // namespace korvel::win32
