// Compiled data blocks of the light-weight feature layer. A block owns the storage of
// the values of one attribute of a light-weight feature; the typed accessors below
// reach that storage only through the hooks a block class overrides for the
// categories it keeps. A category whose hooks are not overridden keeps nothing.
//
// Storage conventions shared by every block class (the layer frees and replaces
// storage on the blocks' behalf): arrays are allocated with new[], lists with new;
// an external entry holds one reference on its object.
#pragma once

#include <cstddef>
#include <string>

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELUnicodeString.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

using QELListValQELISpecObject_var = QELListVal<QELISpecObject_var>;

class QELEarlySpecAttr;
class QELEarlyAttribute;

// What an allocation of size bytes really takes: a header word plus the size rounded
// up to the allocator's 16-byte granule.
int RealMemCost(std::size_t size);

// The storage categories, in the order blocks allocate them.
enum class QELEarlyCategory : int {
  Integer = 0,
  Double,
  String,
  Octet,
  Boolean,
  External,
  SpecObject,
  Component,
};

class QELEarlyData {
 public:
  virtual ~QELEarlyData() = default;
  // A new block of the same class and content; the target feature receives it as
  // its attribute targetAttribute. Copy modes: 0 and 3 copy the features the block
  // refers to, 1 and 2 share them; 0 copies components, 1 shares them, others drop them.
  virtual QELEarlyData* Copy(QELEarlySpecAttr* targetFeature, QELEarlyAttribute* targetAttribute,
                             int copyMode) = 0;
  // Non-zero: the block is saved with its feature (and re-created through the factory
  // registered for its name).
  virtual int IsPersistent() { return 1; }
  virtual const char* GetName() = 0;
  virtual int GetSizeInBytes();
  // Called on each block read from a file: a block of an older form answers a new
  // block of the current form (the caller owns it; the reading feature takes it and
  // destroys this one); a current block answers null.
  virtual QELEarlyData* Upgrade() { return nullptr; }

  int GetStateBit() const { return _stateBit; }
  void SetStateBit(int on) { _stateBit = on ? 1 : 0; }

 protected:
  QELEarlyData() = default;
  QELEarlyData(const QELEarlyData&) = delete;
  QELEarlyData& operator=(const QELEarlyData&) = delete;
  void TakeStateBitOf(const QELEarlyData& source) { _stateBit = source._stateBit; }

 private:
  unsigned char _stateBit = 0;
};

class QELEasyEarlyData : public QELEarlyData {
 public:
  int GetSizeInBytes() override;

  // Typed accessors; positions count from 1. Reading outside the stored values fails
  // with E_FAIL (value untouched); writing past the end grows the storage (new
  // places take the category's empty value); position 0 or less is E_INVALIDARG.
  // A category the block does not keep answers E_NOTIMPL.
  HRESULT GetInteger(int& value, int position);
  HRESULT SetInteger(int value, int position);
  HRESULT GetDouble(double& value, int position);
  HRESULT SetDouble(double value, int position);
  HRESULT GetOctet(unsigned char& value, int position);
  HRESULT SetOctet(unsigned char value, int position);
  HRESULT GetBoolean(unsigned char& value, int position);
  HRESULT SetBoolean(unsigned char value, int position);
  HRESULT GetString(QELUnicodeString& value, int position);
  HRESULT SetString(const QELUnicodeString& value, int position);
  HRESULT GetSpecObject(QELISpecObject_var& value, int position);
  HRESULT SetSpecObject(QELISpecObject* value, int position);
  HRESULT GetComponent(QELISpecObject_var& value, int position);
  HRESULT SetComponent(QELISpecObject* value, int position);
  // The block keeps its own reference on an external object; the getter hands one
  // more to the caller through the handle.
  HRESULT GetExternalObject(QELBaseUnknown_var& value, int position);
  HRESULT SetExternalObject(QELBaseUnknown* value, int position);

  // The number of stored values of a category (0 when it has no storage), and
  // whether the category is accessed as a list.
  int GetListSize(QELEarlyCategory category);
  int IsList(QELEarlyCategory category);
  // Whether the block keeps storage of its own for the category (its get hook answers).
  int Keeps(QELEarlyCategory category);
  // Appends the objects of the feature, component and external categories, in
  // this order and by position; empty entries stay as empty handles.
  void ListObjects(QELListValQELBaseUnknown_var& objects);
  // Lets go of the objects of the feature, component and external categories (their
  // storage goes, the category stays kept and empty); the other values stay.
  void ReleaseObjects();

 protected:
  QELEasyEarlyData() = default;

  // The construction every block class runs: the eight allocation hooks in the
  // fixed order integer, double, string, octet, boolean, external, spec object,
  // component. Called by the block class's constructor (a base constructor cannot
  // reach the derived hooks).
  void AllocateAll();
  // The destruction every block class runs from its destructor: frees what each
  // category's get hook reports, in the order integer, double, string, spec object,
  // external, octet, boolean, component; external entries are released first.
  void FreeAll();
  // Copy steps 2 for every category, from this block into target (see Copy).
  void CopyContentTo(QELEasyEarlyData& target, QELEarlySpecAttr* targetFeature,
                     QELEarlyAttribute* targetAttribute, int copyMode);

  // The platform's copies of referenced objects for a copy of the feature: features
  // and components that are light-weight features are duplicated (their own Copy,
  // same mode), others are shared; external objects are shared, each with a
  // reference of the copy's own. Each returns a new list.
  QELListValQELISpecObject_var* CopySpecObjects(QELEarlyAttribute* targetAttribute,
                                                QELListValQELISpecObject_var* source);
  QELListValQELISpecObject_var* CopyComponents(QELEarlySpecAttr* targetFeature,
                                               QELEarlyAttribute* targetAttribute,
                                               QELListValQELISpecObject_var* source);
  virtual QELListPtrQELBaseUnknown* CopyExternals(QELEarlySpecAttr* targetFeature,
                                                  QELListPtrQELBaseUnknown* source);

  // Hooks: a get hook answers 1 when the block keeps the category (even with null
  // storage) and reports its storage; a set hook stores the given storage as is
  // (neither copying it nor freeing the old); an allocation hook makes the default
  // content; an as-list hook answers 1 when the category is a list.
  virtual int AllocateInteger() { return 0; }
  virtual int GetIntegerListRef(int*& values, int& count);
  virtual int SetIntegerListRef(int* values, int count);
  virtual int IntegerAsList() { return 0; }
  virtual int AllocateDouble() { return 0; }
  virtual int GetDoubleListRef(double*& values, int& count);
  virtual int SetDoubleListRef(double* values, int count);
  virtual int DoubleAsList() { return 0; }
  virtual int AllocateString() { return 0; }
  virtual int GetStringListRef(QELListValQELUnicodeString*& list);
  virtual int SetStringListRef(QELListValQELUnicodeString* list);
  virtual int StringAsList() { return 0; }
  virtual int AllocateOctet() { return 0; }
  virtual int GetOctetListRef(unsigned char*& values, int& count);
  virtual int SetOctetListRef(unsigned char* values, int count);
  virtual int OctetAsList() { return 0; }
  virtual int AllocateBoolean() { return 0; }
  virtual int GetBooleanListRef(unsigned char*& values, int& count);
  virtual int SetBooleanListRef(unsigned char* values, int count);
  virtual int BooleanAsList() { return 0; }
  virtual int AllocateExternal() { return 0; }
  virtual int GetExternalListRef(QELListPtrQELBaseUnknown*& list);
  virtual int SetExternalListRef(QELListPtrQELBaseUnknown* list);
  virtual int ExternalAsList() { return 0; }
  virtual int AllocateSpecObject() { return 0; }
  virtual int GetSpecObjectListRef(QELListValQELISpecObject_var*& list);
  virtual int SetSpecObjectListRef(QELListValQELISpecObject_var* list);
  virtual int SpecObjectAsList() { return 0; }
  virtual int AllocateComponent() { return 0; }
  virtual int GetComponentListRef(QELListValQELISpecObject_var*& list);
  virtual int SetComponentListRef(QELListValQELISpecObject_var* list);
  virtual int ComponentAsList() { return 0; }

 private:
  friend class QELEarlyDataArchiver;
  template <class T>
  int CountedListRef(QELEarlyCategory category, T*& values, int& count);
  template <class T>
  HRESULT GetCounted(QELEarlyCategory category, T& value, int position);
  template <class T>
  HRESULT SetCounted(QELEarlyCategory category, T value, int position);
  HRESULT GetFeature(QELEarlyCategory category, QELISpecObject_var& value, int position);
  HRESULT SetFeature(QELEarlyCategory category, QELISpecObject* value, int position);
};

// Makes new blocks of one type. The factory of a block named N is what the
// QELICreateInstance implementation of the late type "QELEarlyDataFactory" + N makes.
class QELEarlyDataFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // A new block with its default content; null when none could be made.
  virtual QELEarlyData* CreateData() = 0;
  // A new factory of the blocks named blockName, with one reference for the caller;
  // null when none is registered (volatile blocks have none).
  static QELEarlyDataFactory* Find(const char* blockName);
};

// The saved form of a block: its bytes, and the objects it refers to (the document's
// links: a saved object reference is its 1-based position in objects, 0 for none).
struct QELEarlyDataArchive {
  std::string bytes;
  QELListValQELBaseUnknown_var objects;
};

// Saves a persistent block (E_FAIL for a volatile one or a block that is not a
// QELEasyEarlyData; the archive is then unchanged).
HRESULT QELEarlySaveData(QELEarlyData* block, QELEarlyDataArchive& archive);
// Re-creates a saved block through the factory of its name and gives it the saved
// content; null (and nothing made) when no factory is registered for the name or
// the saved form is damaged. The caller owns the block.
QELEarlyData* QELEarlyRestoreData(const QELEarlyDataArchive& archive);
