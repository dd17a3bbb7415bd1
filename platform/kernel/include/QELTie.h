// Tie support: a tie offers one interface of an object and forwards each operation
// to the object's implementation (the object itself or one of its extensions). A tie
// holds one reference on its object, starts with a count of 1 and dies at 0. The tie
// classes themselves are generated from the interface headers (TIE_<Itf>.h).
#pragma once

#include <type_traits>

#include "QELBaseUnknown.h"
#include "QELDictionary.h"
#include "QELMetaClass.h"

// What the dictionary needs of any tie, object or light.
class QELTieCore {
 public:
  // The tie seen as the asked interface (its own or one of its bases), or null.
  virtual void* TieInterface(const IID& asked) = 0;
  virtual ULONG TieAddRef() = 0;
  virtual ULONG TieRelease() = 0;

 protected:
  ~QELTieCore() = default;
};

// The link word of a tie.
struct QELTieLink {
  QELBaseUnknown* object;          // the object queried; the tie holds a reference on it
  QELBaseUnknown* implementation;  // the object itself, or its extension
  QELMetaClass* meta;              // the tie's metaclass
};

void Tie_Construct(const QELTieLink& link);
void Tie_Destruct(const QELTieLink& link);
HRESULT Tie_Query(const QELTieLink& link, const IID& iid, void** out);
// The implementation to call; a shared code extension is first bound to the object.
QELBaseUnknown* Tie_Method(const QELTieLink& link);

// Interface Itf as the asked interface, walking its chain of base interfaces.
template <class Itf>
void* QELUpcast(Itf* itf, const IID& asked) {
  if (asked == Itf::ClassId()) return itf;
  using Base = typename Itf::QELBase;
  if constexpr (std::is_same_v<Base, QELBaseUnknown>) {
    return nullptr;
  } else {
    return QELUpcast<Base>(itf, asked);
  }
}

// Head of a tie of an object interface: the sixteen base operations.
template <class Itf, class Impl>
class QELObjectTie : public Itf, public QELTieCore {
 public:
  QELObjectTie(QELBaseUnknown* object, QELBaseUnknown* implementation, QELMetaClass* meta)
      : _link{object, implementation, meta} {
    Tie_Construct(_link);
    this->SetImpl(object);
  }
  QELObjectTie(const QELObjectTie&) = delete;
  QELObjectTie& operator=(const QELObjectTie&) = delete;
  ~QELObjectTie() override { Tie_Destruct(_link); }

  HRESULT QueryInterface(const IID& iid, void** out) override { return Tie_Query(_link, iid, out); }
  using QELBaseUnknown::QueryInterface;
  QELMetaClass* GetMetaObject() const override { return _link.object->GetMetaObject(); }
  // The object's own answer: documents, containers and features answer their type too.
  int IsAKindOf(const char* name) const override { return _link.object->IsAKindOf(name); }

  void* TieInterface(const IID& asked) override { return QELUpcast<Itf>(this, asked); }
  ULONG TieAddRef() override { return this->AddRef(); }
  ULONG TieRelease() override { return this->Release(); }

 protected:
  Impl* TieImpl() const { return static_cast<Impl*>(Tie_Method(_link)); }

 private:
  QELTieLink _link;
};

// Head of a tie of a light interface: the three reference operations. Id is the
// interface identifier (light interfaces need not have a metaclass).
template <class Itf, class Impl, const IID& Id>
class QELLightTie : public Itf, public QELTieCore {
 public:
  QELLightTie(QELBaseUnknown* object, QELBaseUnknown* implementation, QELMetaClass* meta)
      : _link{object, implementation, meta} {
    Tie_Construct(_link);
  }
  QELLightTie(const QELLightTie&) = delete;
  QELLightTie& operator=(const QELLightTie&) = delete;
  virtual ~QELLightTie() { Tie_Destruct(_link); }
  QELMetaClass* GetTieMetaObject() const { return _link.meta; }

  HRESULT QueryInterface(const IID& iid, void** out) override { return Tie_Query(_link, iid, out); }
  ULONG AddRef() override { return ++_count; }
  ULONG Release() override {
    ULONG left = --_count;
    if (left == 0) delete this;
    return left;
  }

  void* TieInterface(const IID& asked) override {
    return asked == Id ? static_cast<Itf*>(this) : nullptr;
  }
  ULONG TieAddRef() override { return AddRef(); }
  ULONG TieRelease() override { return Release(); }

 protected:
  Impl* TieImpl() const { return static_cast<Impl*>(Tie_Method(_link)); }

 private:
  QELTieLink _link;
  ULONG _count = 1;
};

namespace qel_detail {
QELMetaClass* MakeTieMeta(const IID& itf, const char* itfName, QELMetaClass* itfMeta,
                          QELMetaClass* implementation, int tieKind);
}

// Offers interface Itf on the late types of class Impl through a tie of the given
// kind (5: a new tie per request; 6: one tie per object while it lives). Defines the
// exported creation function CreateTIE<Itf><Impl> and its dictionary registration.
// Needs the generated "TIE_<Itf>.h". QEL_TIE_WHEN offers it only to the objects the
// filter (bool (*)(const QELBaseUnknown*)) accepts: one late type may then hold kinds of
// objects that answer different interfaces.
#define QEL_TIE(Itf, Impl, Kind) QEL_TIE_WHEN(Itf, Impl, Kind, nullptr)
#define QEL_TIE_WHEN(Itf, Impl, Kind, Filter)                                              \
  static QELMetaClass* QELTieMeta_##Itf##Impl() {                                          \
    static QELMetaClass* meta = qel_detail::MakeTieMeta(                                   \
        IID_##Itf, #Itf, TIE_##Itf<Impl>::InterfaceMeta(), Impl::MetaObject(), Kind);      \
    return meta;                                                                           \
  }                                                                                        \
  QELTieCore* CreateTIE##Itf##Impl(QELBaseUnknown* object, QELBaseUnknown* implementation) { \
    return new TIE_##Itf<Impl>(object, implementation, QELTieMeta_##Itf##Impl());          \
  }                                                                                        \
  static const QELFillDictionary QELTieRegistration_##Itf##Impl(                           \
      Impl::MetaObject(), QELTieMeta_##Itf##Impl(), &CreateTIE##Itf##Impl, Filter)
