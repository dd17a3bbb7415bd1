// The base object of the platform: reference counting, interface queries by
// identifier or name, metaclass access and identity. Every object interface derives
// from it, and so do implementations, extensions and ties.
#pragma once

#include "QELTypes.h"

class QELMetaClass;
struct QELObjectExtensions;

class QELBaseUnknown {
 public:
  QELBaseUnknown() = default;
  // A copy is a new object: its own count of 1, no extensions, the same implementation.
  QELBaseUnknown(const QELBaseUnknown& other);
  QELBaseUnknown& operator=(const QELBaseUnknown& other);

  // The sixteen operations every object and automation interface begins with.
  virtual HRESULT QueryInterface(const IID& iid, void** out);
  virtual ULONG AddRef();
  virtual ULONG Release();
  virtual HRESULT GetTypeInfoCount(unsigned int* count);
  virtual HRESULT GetTypeInfo(unsigned int index, unsigned long locale, void** info);
  virtual HRESULT GetIDsOfNames(const IID& riid, wchar_t** names, unsigned int count,
                                unsigned long locale, long* dispIds);
  virtual HRESULT Invoke(long dispId, const IID& riid, unsigned long locale, unsigned short flags,
                         void* params, void* result, void* exceptionInfo, unsigned int* argError);
  virtual HRESULT QueryInterface(const char* interfaceName, void** out);
  virtual ~QELBaseUnknown();
  virtual QELMetaClass* GetMetaObject() const;
  virtual const char* IsA() const;
  virtual int IsAKindOf(const char* className) const;
  virtual QELBaseUnknown* GetImpl(int flag = 0) const;
  virtual void SetImpl(QELBaseUnknown* implementation);
  virtual int IsNull() const;
  virtual int IsEqual(const QELBaseUnknown* other) const;

  static QELMetaClass* MetaObject();
  static const IID& ClassId() { return IID_QELBaseUnknown; }
  static const char* ClassName() { return "QELBaseUnknown"; }

  ULONG GetRefCount() const { return _refCount; }

 protected:
  // Answers an interface through the dictionary for the given late type chain
  // (its first entry the object's own late type). Objects with a late type of their
  // own, such as features, call it from their QueryInterface.
  HRESULT QueryByLateType(const char* lateType, const IID& iid, void** out);

 private:
  friend class QELDictionary;
  // The data extensions and cached ties of this object, made on first need.
  QELObjectExtensions& Extensions();

  ULONG _refCount = 1;
  QELBaseUnknown* _impl = nullptr;  // the object this one stands for; null for itself
  QELObjectExtensions* _ext = nullptr;
};

// The "no object" value of the platform, for interfaces that need a null base.
inline constexpr QELMetaClass* QELnull = nullptr;
