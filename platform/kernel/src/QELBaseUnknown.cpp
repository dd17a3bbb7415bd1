/*
 * Gives every platform object its reference count, its interface lookup and its class identity. A
 * query goes first to the object that an extension stands for (_impl), then answers the base
 * identifiers with the object itself, and otherwise hands the question to QELDictionary.
 * Automation entry points answer that there is nothing to find. Per-object extension tables are
 * created lazily and deleted with the object.
 */
#include "QELBaseUnknown.h"

#include "QELDictionary.h"
#include "QELMetaClass.h"
#include "QELObjectExtensions.h"

// Only the implementation link is copied: the extension table stays with the source, whose
// destructor deletes it.
QELBaseUnknown::QELBaseUnknown(const QELBaseUnknown& other) : _impl(other._impl) {}

QELBaseUnknown& QELBaseUnknown::operator=(const QELBaseUnknown& other) {
  _impl = other._impl;
  return *this;
}

QELBaseUnknown::~QELBaseUnknown() { delete _ext; }

QELMetaClass* QELBaseUnknown::MetaObject() {
  static QELMetaClass* meta = QELMetaClass::CreateClass(
      "QELBaseUnknown", nullptr, QELClassKind::Implementation, "QELNull", "System", nullptr,
      IID_QELBaseUnknown);
  return meta;
}

// Order of answers: the extended object's own QueryInterface, the two base identifiers served by
// this object with a reference added, then the dictionary, which searches the late types of this
// class and its bases.
HRESULT QELBaseUnknown::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  // An extension answers for the object it extends.
  if (_impl && _impl != this) return _impl->QueryInterface(iid, out);
  if (iid == IID_QELBaseUnknown || iid == IID_IUnknown) {
    AddRef();
    *out = this;
    return S_OK;
  }
  return QELDictionary::Query(this, iid, out);
}

// Unlike QueryInterface, this does not forward to _impl; the dictionary searches the given late
// type and its super types instead of the class's own.
HRESULT QELBaseUnknown::QueryByLateType(const char* lateType, const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  if (iid == IID_QELBaseUnknown || iid == IID_IUnknown) {
    AddRef();
    *out = this;
    return S_OK;
  }
  return QELDictionary::Query(this, lateType, iid, out);
}

// Turns a registered interface name into its identifier and asks by identifier; an unknown or null
// name gives E_NOINTERFACE without reaching the dictionary.
HRESULT QELBaseUnknown::QueryInterface(const char* interfaceName, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  QELMetaClass* meta = interfaceName ? QELDictionary::FindInterface(interfaceName) : nullptr;
  if (!meta) return E_NOINTERFACE;
  return QueryInterface(meta->GetClassId(), out);
}

ULONG QELBaseUnknown::AddRef() { return ++_refCount; }

// Returns the count after the decrement, so 0 means the object was deleted by this call.
ULONG QELBaseUnknown::Release() {
  ULONG left = --_refCount;
  if (left == 0) delete this;
  return left;
}

// No type library stands behind the objects of this platform: automation callers
// learn that there is no type information and no member of that name.
HRESULT QELBaseUnknown::GetTypeInfoCount(unsigned int* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT QELBaseUnknown::GetTypeInfo(unsigned int, unsigned long, void** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

HRESULT QELBaseUnknown::GetIDsOfNames(const IID&, wchar_t**, unsigned int, unsigned long, long*) {
  return DISP_E_UNKNOWNNAME;
}

HRESULT QELBaseUnknown::Invoke(long, const IID&, unsigned long, unsigned short, void*, void*,
                               void*, unsigned int*) {
  return DISP_E_MEMBERNOTFOUND;
}

QELMetaClass* QELBaseUnknown::GetMetaObject() const { return MetaObject(); }

const char* QELBaseUnknown::IsA() const { return GetMetaObject()->IsA(); }

int QELBaseUnknown::IsAKindOf(const char* className) const {
  return className && GetMetaObject()->IsAKindOf(className) ? 1 : 0;
}

// The integer argument is ignored; an object without a link is its own implementation.
QELBaseUnknown* QELBaseUnknown::GetImpl(int) const {
  return _impl ? _impl : const_cast<QELBaseUnknown*>(this);
}

// A link to itself is stored as null, which keeps QueryInterface from forwarding to itself
// forever.
void QELBaseUnknown::SetImpl(QELBaseUnknown* implementation) {
  _impl = implementation == this ? nullptr : implementation;
}

int QELBaseUnknown::IsNull() const { return 0; }

// Compares implementations, so an extension and the object it extends count as equal; null is
// never equal.
int QELBaseUnknown::IsEqual(const QELBaseUnknown* other) const {
  return other && GetImpl() == other->GetImpl() ? 1 : 0;
}

// Created on first use, so objects that are never extended carry no table.
QELObjectExtensions& QELBaseUnknown::Extensions() {
  if (!_ext) _ext = new QELObjectExtensions;
  return *_ext;
}
