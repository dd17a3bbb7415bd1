// Declaring and defining interfaces.
//
// An interface header declares the abstract class, one pure virtual operation per
// line in slot order, its identifier and its handle:
//
//   QEL_DEFINE_IID(QELIView, "7F883D4D-A6E6-0000-0280-030BF0000000");
//   class QELIView : public QELBaseUnknown {
//     QEL_DECLARE_INTERFACE(QELIView, QELBaseUnknown)
//     virtual HRESULT GetName(QELUnicodeString& name) = 0;
//   };
//   QEL_DECLARE_HANDLE(QELIView, QELBaseUnknown);
//
// and the library that owns it defines its metaclass and registration in one line:
//
//   QEL_DEFINE_INTERFACE(QELIView, QELBaseUnknown, "View", "DraftingInterfaces");
//
// Light interfaces have no base object, only the three reference operations ahead of
// their own, and no handle; QEL_DECLARE_LIGHT_INTERFACE_NO_META leaves out the
// metaclass and class accessors too.
#pragma once

#include "QELBaseDispatch.h"
#include "QELDictionary.h"
#include "QELMetaClass.h"
#include "QELVar.h"

#define QEL_DECLARE_INTERFACE(Itf, Base)        \
 public:                                        \
  using QELBase = Base;                         \
  static QELMetaClass* MetaObject();            \
  static const IID& ClassId();                  \
  static const char* ClassName();               \
  Itf() = default;                              \
  Itf(const Itf&) = default;                    \
  Itf& operator=(const Itf&) = default;         \
  ~Itf() override = default;

#define QEL_DECLARE_LIGHT_INTERFACE_NO_META(Itf)                     \
 public:                                                             \
  Itf() {}                                                           \
  Itf(const Itf&) {}                                                 \
  Itf& operator=(const Itf&) { return *this; }                       \
  virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;    \
  virtual ULONG AddRef() = 0;                                        \
  virtual ULONG Release() = 0;                                       \
                                                                     \
 protected:                                                          \
  ~Itf() = default;                                                  \
                                                                     \
 public:

#define QEL_DECLARE_LIGHT_INTERFACE(Itf)        \
  QEL_DECLARE_LIGHT_INTERFACE_NO_META(Itf)      \
  static QELMetaClass* MetaObject();            \
  static const IID& ClassId();                  \
  static const char* ClassName();

namespace qel_detail {
// Creates the metaclass of an interface, sets its alias, registers it in the
// dictionary under its identifier and name, then sets its framework: in that order.
QELMetaClass* MakeInterfaceMeta(const IID& iid, const char* name, QELMetaClass* base,
                                const char* alias, const char* framework);
}  // namespace qel_detail

#define QEL_DEFINE_INTERFACE_META(Itf, BaseMeta, Alias, Framework)                           \
  QELMetaClass* Itf::MetaObject() {                                                          \
    static QELMetaClass* meta =                                                              \
        qel_detail::MakeInterfaceMeta(IID_##Itf, #Itf, BaseMeta, Alias, Framework);           \
    return meta;                                                                             \
  }                                                                                          \
  const IID& Itf::ClassId() { return MetaObject()->GetClassId(); }                           \
  const char* Itf::ClassName() { return MetaObject()->IsA(); }                               \
  static const QELFillDictionary QELInterfaceRegistration_##Itf(IID_##Itf, IID_QELMetaClass, \
                                                                Itf::MetaObject())

// Alias is a string or nullptr.
#define QEL_DEFINE_INTERFACE(Itf, Base, Alias, Framework) \
  QEL_DEFINE_INTERFACE_META(Itf, Base::MetaObject(), Alias, Framework)
#define QEL_DEFINE_LIGHT_INTERFACE(Itf, Framework) \
  QEL_DEFINE_INTERFACE_META(Itf, QELnull, nullptr, Framework)
