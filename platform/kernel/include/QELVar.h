// Smart handles: a handle holds at most one reference to one interface of an object.
// Empty means the object asked does not offer the interface. A handle built from a
// raw pointer of its own interface adds a reference without asking; from anything
// else it asks the object by identifier. Copies ask again; a same-interface copy
// assignment does not.
#pragma once

#include <cstddef>
#include <utility>

#include "QELBaseUnknown.h"

// Marks a constructor that takes over the reference its caller received.
struct QELAdoptTag {};
inline constexpr QELAdoptTag QELAdopt{};

class QELBaseUnknown_var {
 public:
  using Interface = QELBaseUnknown;

  QELBaseUnknown_var() = default;
  QELBaseUnknown_var(std::nullptr_t) {}
  QELBaseUnknown_var(QELBaseUnknown* object) { Hold(object); }
  QELBaseUnknown_var(QELBaseUnknown* object, QELAdoptTag) : _ptr(object) {}
  QELBaseUnknown_var(const QELBaseUnknown_var& other) { Hold(other._ptr); }
  QELBaseUnknown_var(QELBaseUnknown_var&& other) noexcept : _ptr(std::exchange(other._ptr, nullptr)) {}
  ~QELBaseUnknown_var() { Drop(); }

  QELBaseUnknown_var& operator=(const QELBaseUnknown_var& other);
  QELBaseUnknown_var& operator=(QELBaseUnknown_var&& other) noexcept;
  QELBaseUnknown_var& operator=(QELBaseUnknown* object);

  QELBaseUnknown* operator->() const { return Access(); }
  operator QELBaseUnknown*() const { return _ptr; }
  explicit operator bool() const { return _ptr != nullptr; }

  friend bool operator==(const QELBaseUnknown_var& a, const QELBaseUnknown_var& b) {
    return a._ptr == b._ptr;
  }
  friend bool operator==(const QELBaseUnknown_var& a, std::nullptr_t) { return !a._ptr; }

 protected:
  QELBaseUnknown* Raw() const { return _ptr; }
  QELBaseUnknown* Access() const;  // raises std::logic_error on an empty handle
  void Hold(QELBaseUnknown* object);
  void Drop();
  void Take(QELBaseUnknown* adopted) {
    Drop();
    _ptr = adopted;
  }
  // Keeps the object's answer for interface Itf, or nothing. Asks before letting
  // go of what it held: the object may be the one this handle holds.
  template <class Itf>
  void Ask(QELBaseUnknown* object) {
    void* answer = nullptr;
    if (object && FAILED(object->QueryInterface(Itf::ClassId(), &answer))) answer = nullptr;
    Take(static_cast<Itf*>(answer));
  }

 private:
  QELBaseUnknown* _ptr = nullptr;
};

// The empty handle callers compare with.
inline const QELBaseUnknown_var NULL_var;

// The handle of interface Itf, derived from the handle of its base interface.
template <class Itf, class BaseVar>
class QELVarOf : public BaseVar {
 public:
  using Interface = Itf;

  QELVarOf() = default;
  QELVarOf(std::nullptr_t) {}
  QELVarOf(Itf* itf) { this->Hold(itf); }
  QELVarOf(Itf* itf, QELAdoptTag) { this->Take(itf); }
  QELVarOf(QELBaseUnknown* object) { this->template Ask<Itf>(object); }
  QELVarOf(const QELBaseUnknown_var& other) { this->template Ask<Itf>(other); }
  QELVarOf(const QELVarOf& other) : BaseVar() {
    this->Hold(other.Raw());
    this->template Ask<Itf>(this->Raw());
  }
  QELVarOf(QELVarOf&& other) noexcept : BaseVar(std::move(other)) {}

  QELVarOf& operator=(const QELVarOf& other) {
    if (this != &other) {
      QELBaseUnknown* held = other.Raw();
      if (held) held->AddRef();
      this->Take(held);
    }
    return *this;
  }
  QELVarOf& operator=(QELVarOf&& other) noexcept {
    BaseVar::operator=(std::move(other));
    return *this;
  }
  QELVarOf& operator=(const QELBaseUnknown_var& other) {
    this->template Ask<Itf>(other);
    return *this;
  }
  QELVarOf& operator=(QELBaseUnknown* object) {
    this->template Ask<Itf>(object);
    return *this;
  }
  QELVarOf& operator=(std::nullptr_t) {
    this->Drop();
    return *this;
  }

  Itf* operator->() const { return static_cast<Itf*>(this->Access()); }
  operator Itf*() const { return static_cast<Itf*>(this->Raw()); }
};

// Declares Itf_var after the interface class. Base is the base interface's name.
#define QEL_DECLARE_HANDLE(Itf, Base)                              \
  class Itf##_var : public QELVarOf<Itf, Base##_var> {             \
   public:                                                         \
    using QELVarOf<Itf, Base##_var>::QELVarOf;                     \
    using QELVarOf<Itf, Base##_var>::operator=;                    \
    Itf##_var() = default;                                         \
    Itf##_var(const Itf##_var&) = default;                         \
    Itf##_var(Itf##_var&&) noexcept = default;                     \
    Itf##_var& operator=(const Itf##_var&) = default;              \
    Itf##_var& operator=(Itf##_var&&) noexcept = default;          \
  }
