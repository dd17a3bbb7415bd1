// The interface dictionary: which interfaces exist (by identifier and name) and which
// implementation answers an interface for a late type. Lookup walks the late type's
// chain of super types, prefers the most derived late type, and answers a base
// interface through a registration of a derived one.
#pragma once

#include <string>
#include <vector>

#include "QELTypes.h"

class QELBaseUnknown;
class QELMetaClass;
class QELTieCore;

// Builds a tie on an object; the implementation is the object itself or its extension.
using QELTieCreator = QELTieCore* (*)(QELBaseUnknown* object, QELBaseUnknown* implementation);
// Whether a registration serves a given object (registrations without one serve all).
using QELTieFilter = bool (*)(const QELBaseUnknown* object);

QEL_DEFINE_IID(QELMetaClass, "D5CC6B4D-4A39-0000-0280-020B41000000");

// Static registration objects, built when a library is loaded.
class QELFillDictionary {
 public:
  // An interface: makes sure its metaclass exists (and so is registered).
  QELFillDictionary(const IID& iid, const IID& metaClassId, QELMetaClass* interfaceMeta);
  // An implementation: the late types of the class offer the tie's interface.
  QELFillDictionary(QELMetaClass* implementation, QELMetaClass* tie, QELTieCreator create,
                    QELTieFilter filter = nullptr);
};

// Registers an interface metaclass under its identifier and name.
void AddDictionary(const IID& iid, const char* name, const char* entryPoint,
                   QELMetaClass* interfaceMeta);

class QELDictionary {
 public:
  static QELMetaClass* FindInterface(const IID& iid);
  static QELMetaClass* FindInterface(const char* name);

  // The super type a late type inherits its extensions from (features: their
  // start-up's super type). Null when it has none.
  static void SetSuperType(const char* lateType, const char* superType);
  static const char* GetSuperType(const char* lateType);

  // True when objects of the late type (or of its super types) offer the interface.
  static bool IsOffered(const char* lateType, const IID& iid);

  // Answers the interface for an object whose late types are those of its class's
  // metaclass chain, or, with a late type given, that late type's chain.
  static HRESULT Query(QELBaseUnknown* object, const IID& iid, void** out);
  static HRESULT Query(QELBaseUnknown* object, const char* lateType, const IID& iid, void** out);

  // Lets go of the object's data extensions, for an object removed from its document:
  // an extension holding handles back on its object would otherwise keep both alive.
  // A tie still held on an extension keeps that extension alive until it dies.
  static void ReleaseExtensions(QELBaseUnknown* object);
  // Interfaces registered under an identifier another interface already had ("first /
  // second"), in the order met: a mistake in an interface declaration.
  static const std::vector<std::string>& GetIdentifierClashes();

  // Kernel internals: a late type added to an already registered implementation,
  // and a dying tie leaving its object's cache.
  static void AddLateType(QELMetaClass* implementation, const char* lateType);
  static void ForgetTie(QELBaseUnknown* object, QELMetaClass* tieMeta);
};
