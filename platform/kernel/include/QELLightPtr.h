// Holds one reference on a light interface (an interface without a handle class) and
// releases it when it goes out of scope.
#pragma once

#include <utility>

#include "QELBaseUnknown.h"

template <class T>
class QELLightPtr {
 public:
  QELLightPtr() = default;
  // The object asked for the interface by its identifier; empty when it does not answer.
  QELLightPtr(QELBaseUnknown* object, const IID& iid) {
    void* out = nullptr;
    if (object && SUCCEEDED(object->QueryInterface(iid, &out))) _p = static_cast<T*>(out);
  }
  // Takes over a reference the caller holds.
  explicit QELLightPtr(T* adopted) : _p(adopted) {}
  QELLightPtr(const QELLightPtr&) = delete;
  QELLightPtr& operator=(const QELLightPtr&) = delete;
  QELLightPtr(QELLightPtr&& other) noexcept : _p(std::exchange(other._p, nullptr)) {}
  ~QELLightPtr() {
    if (_p) _p->Release();
  }

  T* operator->() const { return _p; }
  T* Get() const { return _p; }
  explicit operator bool() const { return _p != nullptr; }
  // Where a call that hands out a new reference writes it; what was held is released.
  T** Out() {
    if (_p) std::exchange(_p, nullptr)->Release();
    return &_p;
  }

 private:
  T* _p = nullptr;
};
