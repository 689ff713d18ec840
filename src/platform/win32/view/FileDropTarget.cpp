#include "platform/win32/view/FileDropTarget.h"

#include <shellapi.h>

#include <type_traits>

#include "platform/win32/base/Sessions.h"
#include "platform/win32/base/TextConversion.h"
#include "platform/win32/base/WindowClass.h"

namespace korvel::win32 {
namespace {

class FileDropTarget final : public ComObject<IDropTarget> {
public:
    FileDropTarget(HWND window, ui::Control& control) : window_(window), control_(control) {}

    // Offered every kind of data: the drop handler decides, so the drag must be allowed to end.
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) override {
        *effect = acceptedEffect(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override {
        *effect = acceptedEffect(*effect);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
    // The source waits inside DoDragDrop until this returns, so a message the handler shows would
    // hold the file manager up until it is answered: the handler runs right after instead. The
    // program never takes over what it is given, so the source hears "no effect".
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
        *effect = DROPEFFECT_NONE;
        runAfterThisMessage(window_, [&control = control_, dropped = dropDataOf(data)] { control.drop(dropped); });
        return S_OK;
    }

private:
    static DWORD acceptedEffect(DWORD allowed) {
        for (DWORD effect : {DWORD{DROPEFFECT_COPY}, DWORD{DROPEFFECT_LINK}, DWORD{DROPEFFECT_MOVE}}) {
            if (allowed & effect) return effect;
        }
        return DROPEFFECT_NONE;
    }

    HWND window_;  // the top-level window of this program that holds the control
    ui::Control& control_;
};

}  // namespace

ui::DropData dropDataOf(IDataObject* data) {
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (!data || FAILED(data->GetData(&format, &medium))) return {};
    std::vector<std::string> files;
    if (const LockedGlobal<std::remove_pointer_t<HDROP>> drop(medium.hGlobal); drop) {
        const UINT count = DragQueryFileW(drop.get(), 0xFFFFFFFF, nullptr, 0);
        for (UINT index = 0; index < count; ++index) {
            std::wstring path(DragQueryFileW(drop.get(), index, nullptr, 0) + 1, L'\0');
            path.resize(DragQueryFileW(drop.get(), index, path.data(), static_cast<UINT>(path.size())));
            files.push_back(toUtf8(path));
        }
    }
    ReleaseStgMedium(&medium);
    return {std::move(files)};
}

FileDropRegistration::FileDropRegistration(HWND window, ui::Control& control)
    : window_(window), target_(new FileDropTarget(GetAncestor(window, GA_ROOT), control)) {
    RegisterDragDrop(window_, target_.get());
}

FileDropRegistration::~FileDropRegistration() { RevokeDragDrop(window_); }

}  // namespace korvel::win32
