// Handles on topological objects (cells, faces, bodies): each holds one reference on
// an object of its class, or nothing. Built from any object, a handle keeps it only
// when the object is of the handle's class, as asking a cell handle of an object
// does on the platform.
#pragma once

#include <cstddef>
#include <utility>

#include "QELCell.h"

template <class T>
class QELTopHandle {
 public:
  QELTopHandle() = default;
  QELTopHandle(std::nullptr_t) {}
  QELTopHandle(QELBaseUnknown* object) {
    Hold(object ? dynamic_cast<T*>(object->GetImpl()) : nullptr);
  }
  QELTopHandle(const QELTopHandle& other) { Hold(other._ptr); }
  QELTopHandle(QELTopHandle&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)) {}
  ~QELTopHandle() { Drop(); }

  QELTopHandle& operator=(const QELTopHandle& other) {
    if (this != &other) {
      T* held = other._ptr;
      if (held) held->AddRef();
      Drop();
      _ptr = held;
    }
    return *this;
  }
  QELTopHandle& operator=(QELTopHandle&& other) noexcept {
    if (this != &other) {
      Drop();
      _ptr = std::exchange(other._ptr, nullptr);
    }
    return *this;
  }

  T* operator->() const { return _ptr; }
  operator T*() const { return _ptr; }
  explicit operator bool() const { return _ptr != nullptr; }

 private:
  void Hold(T* object) {
    _ptr = object;
    if (_ptr) _ptr->AddRef();
  }
  void Drop() {
    if (_ptr) std::exchange(_ptr, nullptr)->Release();
  }
  T* _ptr = nullptr;
};

class QELCell_var : public QELTopHandle<QELCell> {
 public:
  using QELTopHandle<QELCell>::QELTopHandle;
};
class QELFace_var : public QELTopHandle<QELFace> {
 public:
  using QELTopHandle<QELFace>::QELTopHandle;
};
class QELEdge_var : public QELTopHandle<QELEdge> {
 public:
  using QELTopHandle<QELEdge>::QELTopHandle;
};
class QELBody_var : public QELTopHandle<QELBody> {
 public:
  using QELTopHandle<QELBody>::QELTopHandle;
};
