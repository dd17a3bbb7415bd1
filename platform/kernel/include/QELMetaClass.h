// The description of a class for the whole process: identity, kind, base, late types,
// alias and framework. One per class, created on first use and never destroyed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "QELTypes.h"

class QELBaseUnknown;

// The platform's class kinds. Interfaces are kind 7; the two tie kinds are 5 (a new
// tie per request) and 6 (one tie per object and interface while it lives).
enum class QELClassKind : int {
  Implementation = 1,
  DataExtension = 2,
  CodeExtension = 3,
  TieKind5 = 5,
  TieKind6 = 6,
  Interface = 7,
};

class QELMetaClass {
 public:
  using Creator = QELBaseUnknown* (*)();

  // Interface metaclass: identifier, name and base (null for light interfaces).
  static QELMetaClass* CreateInterface(const IID& id, const char* name, QELMetaClass* base);
  // Class metaclass. An empty late type means the class name; "QELNull" means none.
  // The platform's base classes carry the identifier they are asked for by.
  static QELMetaClass* CreateClass(const char* name, QELMetaClass* base, QELClassKind kind,
                                   const char* lateType, const char* framework,
                                   Creator creator = nullptr, const IID& id = IID{});
  // Tie metaclass of a pair (interface, implementation); kind is 5 or 6.
  static QELMetaClass* CreateTie(const IID& itf, const char* itfName, QELMetaClass* itfMeta,
                                 QELMetaClass* implementation, int tieKind);

  const IID& GetClassId() const { return _id; }
  const char* IsA() const { return _name.c_str(); }
  QELMetaClass* GetBase() const { return _base; }
  QELClassKind GetKind() const { return _kind; }
  bool IsAKindOf(const char* className) const;

  // The late type the class was created with ("" when it has none), and every
  // late type it serves, the first one followed by those added by SetExtensionOf.
  const char* GetLateType() const;
  const std::vector<std::string>& GetLateTypes() const { return _lateTypes; }
  void SetExtensionOf(const char* lateType);

  const char* GetAlias() const { return _alias.empty() ? nullptr : _alias.c_str(); }
  void SetAlias(const char* alias) { _alias = alias ? alias : ""; }
  const char* GetFrameworkName() const { return _framework.c_str(); }
  void SetFrameworkName(const char* framework) { _framework = framework ? framework : ""; }

  // A new instance of the class (extensions only), or null when it has no creator.
  QELBaseUnknown* CreateItself() const { return _creator ? _creator() : nullptr; }
  // The one instance a code extension shares between all the objects it extends.
  QELBaseUnknown* GetSharedInstance();

  // Ties only: the implementation class and the tie's interface metaclass.
  QELMetaClass* GetImplementation() const { return _implementation; }

 private:
  QELMetaClass(const IID& id, std::string name, QELMetaClass* base, QELClassKind kind);
  ~QELMetaClass() = default;

  IID _id;
  std::string _name;
  QELMetaClass* _base;
  QELClassKind _kind;
  std::vector<std::string> _lateTypes;
  std::string _alias;
  std::string _framework;
  Creator _creator = nullptr;
  QELMetaClass* _implementation = nullptr;
  QELBaseUnknown* _shared = nullptr;
};

// Metaclass helpers for implementation and extension classes.
//
// In the class body:            QEL_DECLARE_CLASS
// In one source file:           QEL_IMPLEMENT_CLASS(Class, Base, Kind, "Framework", "LateType", ...)
//
// Kind is Implementation, DataExtension or CodeExtension. Every late type after the
// first is added with SetExtensionOf when the metaclass is created. Extensions get a
// creator so that the dictionary can make them; implementation classes get none.
#define QEL_DECLARE_CLASS                           \
 public:                                            \
  static QELMetaClass* MetaObject();                \
  static const char* ClassName();                   \
  QELMetaClass* GetMetaObject() const override;     \
                                                    \
 private:

namespace qel_detail {
template <class C, QELClassKind K>
QELMetaClass::Creator CreatorFor() {
  if constexpr (K == QELClassKind::Implementation) {
    return nullptr;
  } else {
    return []() -> QELBaseUnknown* { return new C(); };
  }
}
QELMetaClass* MakeClassMeta(const char* name, QELMetaClass* base, QELClassKind kind,
                            const char* framework, QELMetaClass::Creator creator,
                            std::initializer_list<const char*> lateTypes);
}  // namespace qel_detail

#define QEL_IMPLEMENT_CLASS(Class, Base, Kind, Framework, ...)                                  \
  QELMetaClass* Class::MetaObject() {                                                          \
    static QELMetaClass* meta = qel_detail::MakeClassMeta(                                     \
        #Class, Base::MetaObject(), QELClassKind::Kind, Framework,                             \
        qel_detail::CreatorFor<Class, QELClassKind::Kind>(), {__VA_ARGS__});                   \
    return meta;                                                                               \
  }                                                                                            \
  const char* Class::ClassName() { return MetaObject()->IsA(); }                               \
  QELMetaClass* Class::GetMetaObject() const { return MetaObject(); }

// Metaclass helpers for plain values that are not reference counted (no QELBaseUnknown
// base): the root of such a tree declares the three class queries itself, in the order
// GetMetaObject, IsA, IsAKindOf; its metaclass has no base and no late type.
//
// In the root's body:           QEL_DECLARE_VALUE_ROOT_CLASS
// In one source file:           QEL_IMPLEMENT_VALUE_ROOT_CLASS(Class, "Framework")
// Classes derived from the root use QEL_DECLARE_CLASS and
// QEL_IMPLEMENT_CLASS(Class, Base, Implementation, "Framework", "QELNull").
#define QEL_DECLARE_VALUE_ROOT_CLASS                         \
 public:                                                     \
  static QELMetaClass* MetaObject();                         \
  static const char* ClassName();                            \
  virtual QELMetaClass* GetMetaObject() const;               \
  virtual const char* IsA() const;                           \
  virtual int IsAKindOf(const char* className) const;        \
                                                             \
 private:

#define QEL_IMPLEMENT_VALUE_ROOT_CLASS(Class, Framework)                                       \
  QELMetaClass* Class::MetaObject() {                                                          \
    static QELMetaClass* meta = QELMetaClass::CreateClass(                                     \
        #Class, nullptr, QELClassKind::Implementation, "QELNull", Framework);                  \
    return meta;                                                                               \
  }                                                                                            \
  const char* Class::ClassName() { return MetaObject()->IsA(); }                               \
  QELMetaClass* Class::GetMetaObject() const { return MetaObject(); }                          \
  const char* Class::IsA() const { return GetMetaObject()->IsA(); }                            \
  int Class::IsAKindOf(const char* className) const {                                          \
    return className && GetMetaObject()->IsAKindOf(className) ? 1 : 0;                         \
  }
