/*
 * Lays out the bytes of a dragged file list or text and offers them through a COM data object.
 * GetData and QueryGetData share one lookup, so both accept the same requests, and EnumFormatEtc
 * lists its formats from the same data. The bytes in data_ stay unchanged after construction, so
 * the object can answer the same request many times. It can only be read: setting data and advise
 * connections are refused.
 */
#include "harness/DragData.h"

#include <shlobj.h>

#include <cstring>

#include "platform/win32/base/Sessions.h"
#include "platform/win32/base/TextConversion.h"

namespace korvel::e2e {
namespace {

void appendWide(std::vector<char>& bytes, const std::wstring& text) {
    const auto* first = reinterpret_cast<const char*>(text.c_str());
    // The terminating null is counted in: "ab" adds (2 + 1) * 2 = 6 bytes, an empty text 2.
    bytes.insert(bytes.end(), first, first + (text.size() + 1) * sizeof(wchar_t));
}

FORMATETC formatEtc(CLIPFORMAT format) { return {format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

class DataObject final : public ComObject<IDataObject> {
public:
    explicit DataObject(DragData data) : data_(std::move(data)) {}

    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        const DragData::Format* found = find(*format);
        if (!found) return DV_E_FORMATETC;
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, found->bytes.size());
        if (!memory) return E_OUTOFMEMORY;
        // The lock is a temporary that goes at the end of this statement, before the receiver gets
        // the handle.
        std::memcpy(win32::LockedGlobal<void>(memory).get(), found->bytes.data(), found->bytes.size());
        // The receiver owns the copy and frees it.
        *medium = {};
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        return find(*format) ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* canonical) override {
        canonical->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
        if (direction != DATADIR_GET) return E_NOTIMPL;
        std::vector<FORMATETC> offered;
        for (const DragData::Format& format : data_.formats) offered.push_back(formatEtc(format.format));
        return SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), formats);
    }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    const DragData::Format* find(const FORMATETC& wanted) const {
        // tymed is a set of bits, so a request for TYMED_HGLOBAL | TYMED_ISTREAM matches, while
        // one for TYMED_ISTREAM alone does not.
        if (wanted.dwAspect != DVASPECT_CONTENT || !(wanted.tymed & TYMED_HGLOBAL)) return nullptr;
        for (const DragData::Format& format : data_.formats) {
            if (format.format == wanted.cfFormat) return &format;
        }
        return nullptr;
    }

    DragData data_;
};

}  // namespace

DragData fileList(const std::vector<std::string>& paths) {
    DROPFILES header{};
    // The names start at this offset from the beginning of the block, directly behind the header,
    // so the header's bytes must go in first.
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<char> bytes(reinterpret_cast<const char*>(&header), reinterpret_cast<const char*>(&header + 1));
    for (const std::string& path : paths) appendWide(bytes, win32::toWide(path));
    // The empty name adds the second null that ends the list: the paths a and b are stored as a,
    // null, b, null, null. Without it a receiver would read on past the block.
    appendWide(bytes, L"");
    return {{{CF_HDROP, std::move(bytes)}}};
}

DragData textSelection(const std::string& text) {
    std::vector<char> bytes;
    appendWide(bytes, win32::toWide(text));
    return {{{CF_UNICODETEXT, std::move(bytes)}}};
}

ComReference<IDataObject> makeDataObject(DragData data) {
    return ComReference<IDataObject>(new DataObject(std::move(data)));
}

}  // namespace korvel::e2e
