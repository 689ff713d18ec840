#pragma once

#include <windows.h>

#include <unknwn.h>

#include <atomic>

#include "platform/win32/base/UniqueHandle.h"

namespace korvel::win32 {

template <typename Interface>
void releaseReference(Interface* object) {
    object->Release();
}
// Holds one reference to a COM object.
template <typename Interface>
using ComReference = UniqueResource<Interface*, releaseReference<Interface>>;

// The reference counting of a COM object that offers one interface; made with one reference.
template <typename Interface>
class ComObject : public Interface {
public:
    virtual ~ComObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
        if (id == IID_IUnknown || id == __uuidof(Interface)) {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

private:
    std::atomic<ULONG> references_{1};
};

}  // namespace korvel::win32
