/*
 * Asks the user for one line of text in a modal dialog whose template is built in memory. askText
 * fills a DialogTemplate from dialogItems and starts the dialog with a pointer to a DialogState on
 * its own stack. dialogProcedure receives that pointer with WM_INITDIALOG, keeps it in the
 * dialog's DWLP_USER slot and reads it back at each later message. onOk stores an accepted text in
 * the state; a dialog that ends otherwise leaves the answer as nullopt.
 */
#include "platform/win32/services/Win32TextDialog.h"

#include <windows.h>

#include <string_view>
#include <vector>

#include "platform/win32/base/TextConversion.h"
#include "platform/win32/view/Automation.h"

namespace korvel::win32 {
namespace {

constexpr WORD explanationId = 100;
constexpr WORD textId = 101;
// The predefined classes of a dialog template, by their atoms.
constexpr WORD buttonClass = 0x0080;
constexpr WORD editClass = 0x0081;
constexpr WORD staticClass = 0x0082;

// `name` is not part of the template: onInitDialog sets it as the automation name once the window
// exists.
struct DialogItem {
    WORD id;
    WORD windowClass;
    DWORD style;
    short x, y, width, height;  // dialog units
    const char* name;
    std::wstring_view caption;
};

// A DLGTEMPLATE and its items as the dialog manager reads them: WORDs, each item DWORD-aligned.
class DialogTemplate {
public:
    DialogTemplate(const std::wstring& caption, short width, short height, WORD items) {
        addDword(DS_MODALFRAME | DS_SETFONT | DS_SHELLFONT | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
        addDword(0);
        words_.push_back(items);
        for (short value : {short{0}, short{0}, width, height}) words_.push_back(static_cast<WORD>(value));
        words_.push_back(0);  // no menu
        words_.push_back(0);  // the dialog class
        addText(caption);
        // Point size and typeface follow the caption only because DS_SETFONT is set; without that
        // style the dialog manager would take these words for the first item.
        words_.push_back(8);
        addText(L"MS Shell Dlg");
    }

    void add(const DialogItem& item) {
        // The header takes 26 WORDs plus the caption's length: a caption of 4 characters gives 30
        // and needs no padding, one of 5 gives 31 and gets one WORD.
        if (words_.size() % 2 != 0) words_.push_back(0);
        addDword(WS_CHILD | WS_VISIBLE | item.style);
        addDword(0);
        for (short value : {item.x, item.y, item.width, item.height}) words_.push_back(static_cast<WORD>(value));
        words_.push_back(item.id);
        // 0xFFFF says that the next WORD is a class atom and not the start of a class name.
        words_.push_back(0xFFFF);
        words_.push_back(item.windowClass);
        addText(item.caption);
        words_.push_back(0);  // no creation data
    }

    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void addDword(DWORD value) {
        words_.push_back(LOWORD(value));
        words_.push_back(HIWORD(value));
    }
    void addText(std::wstring_view text) {
        words_.insert(words_.end(), text.begin(), text.end());
        words_.push_back(0);
    }

    std::vector<WORD> words_;
};

struct DialogState {
    const platform::TextRequest& request;
    std::wstring explanation;
    std::optional<std::string> answer;
};

std::wstring dialogItemText(HWND dialog, int id) {
    HWND item = GetDlgItem(dialog, id);
    // One unit more than the text, for the NUL that GetWindowTextW writes; its result leaves the
    // NUL out, so the resize cuts it off.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(item)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(item, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The order is the tab order, and the first item with WS_TABSTOP, the edit field, gets the focus
// at the start.
const DialogItem dialogItems[] = {
    {explanationId, staticClass, SS_LEFT, 7, 7, 246, 26, "explanation", L""},
    {textId, editClass, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 36, 246, 14, "text", L""},
    {IDOK, buttonClass, WS_TABSTOP | BS_DEFPUSHBUTTON, 149, 58, 50, 14, "ok", L"OK"},
    {IDCANCEL, buttonClass, WS_TABSTOP | BS_PUSHBUTTON, 203, 58, 50, 14, "cancel", L"Cancel"},
};

void onInitDialog(HWND dialog, DialogState& state) {
    // Stored first, so that messages sent by the calls below already find the state.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    setAutomationName(dialog, state.request.name);
    for (const DialogItem& item : dialogItems) setAutomationName(GetDlgItem(dialog, item.id), item.name);
    SetDlgItemTextW(dialog, explanationId, state.explanation.c_str());
    SetDlgItemTextW(dialog, textId, toWide(state.request.text).c_str());
}

void onOk(HWND dialog, DialogState& state) {
    std::string text = toUtf8(dialogItemText(dialog, textId));
    // Without an `accepts` function any text will do. A refused text keeps the dialog open and
    // puts the user back in the field.
    if (state.request.accepts && !state.request.accepts(text)) {
        SetFocus(GetDlgItem(dialog, textId));
        return;
    }
    state.answer = std::move(text);
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            onInitDialog(dialog, *reinterpret_cast<DialogState*>(lParam));
            return TRUE;  // the focus goes to the field
        case WM_COMMAND:
            // `state` is null until WM_INITDIALOG has stored it.
            if (LOWORD(wParam) == IDOK && state) onOk(dialog, *state);
            if (LOWORD(wParam) == IDCANCEL) EndDialog(dialog, IDCANCEL);
            return TRUE;
        // The controls still exist now; by WM_NCDESTROY they would be gone and GetDlgItem would
        // not find them.
        case WM_DESTROY:
            // The names are global atoms, counted each time a dialog names its windows.
            for (const DialogItem& item : dialogItems) clearAutomationName(GetDlgItem(dialog, item.id));
            clearAutomationName(dialog);
            return FALSE;
        default:
            return FALSE;
    }
}

}  // namespace

std::optional<std::string> Win32TextDialog::askText(const platform::TextRequest& request) {
    // State and layout can live on the stack because the call below returns only when the dialog
    // has ended.
    DialogState state{request, toWide(request.explanation), std::nullopt};
    DialogTemplate layout(toWide(request.caption), 260, 79, static_cast<WORD>(std::size(dialogItems)));
    for (const DialogItem& item : dialogItems) layout.add(item);
    DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.get(), GetActiveWindow(), dialogProcedure,
                            reinterpret_cast<LPARAM>(&state));
    return state.answer;
}

}  // namespace korvel::win32
