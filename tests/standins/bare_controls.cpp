// The plainest window with child windows, the baseline of start-up next to the controls that a
// start makes: registers a class, creates one window of the size it is told and in it each child
// window that the list file names, gives the children a stock font and the icon buttons an
// icon, shows the window and runs a message loop until it is closed.
//   bare_controls WIDTH HEIGHT LIST
// The list is UTF-8, a child a line, its fields separated by tabs:
//   CLASS STYLE EXTENDED-STYLE LEFT TOP WIDTH HEIGHT ITEMS TEXT
// (styles in hexadecimal, places in client pixels, ITEMS the entries of a list or the tabs of a
// tab control). A class that the system does not know is made as a plain window of our own.
#include <windows.h>

#include <commctrl.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BareWindow.h"

namespace {

constexpr const wchar_t* plainChildClass = L"BareChild";

// The list's text as UTF-16, read with the system alone: no stream library to start up.
std::wstring listText(const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    std::wstring text(bytes.size(), L'\0');
    text.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(read),
                                                        text.data(), static_cast<int>(text.size()))));
    return text;
}

// A line's fields; the last one, the text, takes the rest of the line.
std::vector<std::wstring> fieldsOf(const std::wstring& line, size_t count) {
    std::vector<std::wstring> fields;
    size_t start = 0;
    while (fields.size() + 1 < count) {
        const size_t tab = line.find(L'\t', start);
        if (tab == std::wstring::npos) break;
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    fields.resize(count);
    return fields;
}

void addItems(HWND child, const std::wstring& className, int items) {
    for (int item = 0; item < items; ++item) {
        std::wstring text = L"Item " + std::to_wstring(item + 1);
        if (className == WC_TABCONTROLW) {
            TCITEMW tab{};
            tab.mask = TCIF_TEXT;
            tab.pszText = text.data();
            SendMessageW(child, TCM_INSERTITEMW, item, reinterpret_cast<LPARAM>(&tab));
        } else if (className == WC_COMBOBOXW) {
            SendMessageW(child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
}

void createChild(HWND parent, HINSTANCE instance, const std::wstring& line, HGDIOBJ font, HICON icon) {
    enum { Class, Style, ExtendedStyle, Left, Top, Width, Height, Items, Text, Count };
    const std::vector<std::wstring> field = fieldsOf(line, Count);
    std::wstring className = field[Class];
    WNDCLASSW known{};
    if (!GetClassInfoW(nullptr, className.c_str(), &known)) className = plainChildClass;
    const auto style = static_cast<DWORD>(std::wcstoul(field[Style].c_str(), nullptr, 16));
    HWND child = CreateWindowExW(static_cast<DWORD>(std::wcstoul(field[ExtendedStyle].c_str(), nullptr, 16)),
                                 className.c_str(), field[Text].c_str(), style, _wtoi(field[Left].c_str()),
                                 _wtoi(field[Top].c_str()), _wtoi(field[Width].c_str()), _wtoi(field[Height].c_str()),
                                 parent, nullptr, instance, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (className == WC_BUTTONW && (style & BS_ICON)) {
        SendMessageW(child, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
    addItems(child, className, _wtoi(field[Items].c_str()));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    if (__argc < 4) return 2;
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    standin::registerBareClass(instance, L"BareWindow");
    standin::registerBareClass(instance, plainChildClass);
    HWND window = CreateWindowW(L"BareWindow", L"Bare window", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT,
                                CW_USEDEFAULT, std::atoi(__argv[1]), std::atoi(__argv[2]), nullptr, nullptr,
                                instance, nullptr);
    const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
    const HICON icon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
    const std::wstring list = listText(__argv[3]);
    for (size_t start = 0, end; start < list.size(); start = end + 1) {
        end = list.find(L'\n', start);
        if (end == std::wstring::npos) end = list.size();
        if (end > start) createChild(window, instance, list.substr(start, end - start), font, icon);
    }
    return standin::showUntilClosed(window);
}
