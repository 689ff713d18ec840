#include "platform/win32/services/Win32CommonDialogs.h"

#include <commdlg.h>

#include "platform/win32/base/TextConversion.h"

namespace korvel::win32 {
namespace {

// Long enough for any path the shell can hand out, not only MAX_PATH.
constexpr size_t pathCapacity = 32768;

// "description|pattern|..." as the dialog wants it: each part ended by a null, the list by two.
std::wstring dialogFilter(const std::string& filter) {
    if (filter.empty()) return {};
    std::wstring parts = toWide(filter);
    for (wchar_t& character : parts) {
        if (character == L'|') character = L'\0';
    }
    return parts + std::wstring(2, L'\0');
}

// The dialog takes the default extension without its dot.
std::wstring defaultExtension(const std::string& extension) {
    const std::wstring wide = toWide(extension);
    return !wide.empty() && wide.front() == L'.' ? wide.substr(1) : wide;
}

const wchar_t* orNull(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

// The name box's text, with its folder: Windows opens at a path given there before it heeds the
// initial folder or its memory of the folder last used. Room is left for the ending null.
std::wstring initialFile(const ui::CommonDialog& dialog) {
    std::string file = dialog.fileName;
    if (!file.empty() && !dialog.initialFolder.empty()) {
        const char last = dialog.initialFolder.back();
        file = dialog.initialFolder + (last == '\\' || last == '/' ? "" : "\\") + file;
    }
    std::wstring wide = toWide(file);
    if (wide.size() >= pathCapacity) wide.clear();
    wide.resize(pathCapacity, L'\0');
    return wide;
}

}  // namespace

std::optional<std::string> Win32CommonDialogs::showFileDialog(const ui::CommonDialog& dialog, std::uint32_t flags) {
    const std::wstring filter = dialogFilter(dialog.filter);
    const std::wstring title = toWide(dialog.title);
    const std::wstring extension = defaultExtension(dialog.defaultExtension);
    const std::wstring folder = toWide(dialog.initialFolder);
    std::wstring path = initialFile(dialog);

    OPENFILENAMEW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.lpstrFilter = orNull(filter);
    request.nFilterIndex = 1;
    request.lpstrFile = path.data();
    request.nMaxFile = static_cast<DWORD>(path.size());
    request.lpstrInitialDir = orNull(folder);
    request.lpstrTitle = orNull(title);
    request.lpstrDefExt = orNull(extension);
    request.Flags = flags | OFN_EXPLORER;
    const bool chosen = dialog.kind == ui::DialogKind::Save ? GetSaveFileNameW(&request) : GetOpenFileNameW(&request);
    if (!chosen) return std::nullopt;
    path.resize(path.find(L'\0'));
    return toUtf8(path);
}

std::optional<ui::Colour> Win32CommonDialogs::showColourDialog(ui::Colour initial, std::uint32_t flags) {
    CHOOSECOLORW request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = GetActiveWindow();
    request.rgbResult = initial;
    request.lpCustColors = customColours_.data();
    request.Flags = flags;
    if (!ChooseColorW(&request)) return std::nullopt;
    return request.rgbResult;
}

}  // namespace korvel::win32
