// The ready-made compiled data blocks of the drawing feature library: ten value kinds,
// each in a persistent form ("P", saved with its feature and re-created from its name
// through its factory) and a volatile form ("V", never saved, no factory). A block
// keeps one storage category of its own; every other category is the base's, which
// keeps nothing.
#pragma once

#include "QELEarlyData.h"

// Storage of one category and its default content; the kinds below add their name,
// persistence, copy and creation.
#define QEL_EARLY_COUNTED_STORE(Category, T)                              \
  class QELEarly##Category##Store : public QELEasyEarlyData {             \
   protected:                                                             \
    int Allocate##Category() override {                                   \
      _values = new T[1]();                                               \
      _count = 1;                                                         \
      return 1;                                                           \
    }                                                                     \
    int Get##Category##ListRef(T*& values, int& count) override {         \
      values = _values;                                                   \
      count = _count;                                                     \
      return 1;                                                           \
    }                                                                     \
    int Set##Category##ListRef(T* values, int count) override {           \
      _values = values;                                                   \
      _count = count;                                                     \
      return 1;                                                           \
    }                                                                     \
                                                                          \
   private:                                                               \
    T* _values = nullptr;                                                 \
    int _count = 0;                                                       \
  };

QEL_EARLY_COUNTED_STORE(Integer, int)
QEL_EARLY_COUNTED_STORE(Double, double)
QEL_EARLY_COUNTED_STORE(Octet, unsigned char)
QEL_EARLY_COUNTED_STORE(Boolean, unsigned char)
#undef QEL_EARLY_COUNTED_STORE

class QELEarlyStringStore : public QELEasyEarlyData {
 protected:
  int AllocateString() override {
    _list = new QELListValQELUnicodeString;
    _list->Append(QELUnicodeString());
    return 1;
  }
  int GetStringListRef(QELListValQELUnicodeString*& list) override {
    list = _list;
    return 1;
  }
  int SetStringListRef(QELListValQELUnicodeString* list) override {
    _list = list;
    return 1;
  }

 private:
  QELListValQELUnicodeString* _list = nullptr;
};

// A single feature starts as one null handle; a feature list starts without a list
// and is accessed as a list.
template <bool Listed>
class QELEarlySpecObjectStore : public QELEasyEarlyData {
 protected:
  int AllocateSpecObject() override {
    if constexpr (!Listed) {
      _list = new QELListValQELISpecObject_var;
      _list->Append(QELISpecObject_var());
    }
    return Listed ? 0 : 1;
  }
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& list) override {
    list = _list;
    return 1;
  }
  int SetSpecObjectListRef(QELListValQELISpecObject_var* list) override {
    _list = list;
    return 1;
  }
  int SpecObjectAsList() override { return Listed ? 1 : QELEasyEarlyData::SpecObjectAsList(); }

 private:
  QELListValQELISpecObject_var* _list = nullptr;
};

class QELEarlyComponentStore : public QELEasyEarlyData {
 protected:
  int AllocateComponent() override { return 0; }
  int GetComponentListRef(QELListValQELISpecObject_var*& list) override {
    list = _list;
    return 1;
  }
  int SetComponentListRef(QELListValQELISpecObject_var* list) override {
    _list = list;
    return 1;
  }
  int ComponentAsList() override { return 1; }

 private:
  QELListValQELISpecObject_var* _list = nullptr;
};

// A single external starts as one null entry; an external list starts without a list.
template <bool Listed>
class QELEarlyExternalStore : public QELEasyEarlyData {
 protected:
  int AllocateExternal() override {
    if constexpr (!Listed) {
      _list = new QELListPtrQELBaseUnknown;
      _list->Append(nullptr);
    }
    return Listed ? 0 : 1;
  }
  int GetExternalListRef(QELListPtrQELBaseUnknown*& list) override {
    list = _list;
    return 1;
  }
  int SetExternalListRef(QELListPtrQELBaseUnknown* list) override {
    _list = list;
    return 1;
  }

 private:
  QELListPtrQELBaseUnknown* _list = nullptr;
};

// One block kind. Blocks are made only by Create, CreateData and Copy, and destroyed
// through the virtual destructor or Erase.
#define QEL_EARLY_DATA_KIND(Kind, Store, Persistent)                                        \
  class QELEarlyData##Kind final : public Store {                                           \
   public:                                                                                  \
    /* Null when memory is exhausted. */                                                    \
    static QELEarlyData* Create();                                                          \
    /* Nothing for a null block. */                                                         \
    static void Erase(QELEarlyData* block) { delete block; }                                \
    QELEarlyData* Copy(QELEarlySpecAttr* targetFeature, QELEarlyAttribute* targetAttribute, \
                       int copyMode) override;                                              \
    int IsPersistent() override { return Persistent ? Store::IsPersistent() : 0; }         \
    const char* GetName() override { return #Kind; }                                        \
    int GetSizeInBytes() override;                                                          \
                                                                                            \
   private:                                                                                 \
    struct Bare {};                                                                         \
    QELEarlyData##Kind() { AllocateAll(); }                                                 \
    explicit QELEarlyData##Kind(Bare) {}                                                    \
    ~QELEarlyData##Kind() override { FreeAll(); }                                           \
  };

QEL_EARLY_DATA_KIND(PInteger, QELEarlyIntegerStore, 1)
QEL_EARLY_DATA_KIND(VInteger, QELEarlyIntegerStore, 0)
QEL_EARLY_DATA_KIND(PDouble, QELEarlyDoubleStore, 1)
QEL_EARLY_DATA_KIND(VDouble, QELEarlyDoubleStore, 0)
QEL_EARLY_DATA_KIND(POctet, QELEarlyOctetStore, 1)
QEL_EARLY_DATA_KIND(VOctet, QELEarlyOctetStore, 0)
QEL_EARLY_DATA_KIND(PBoolean, QELEarlyBooleanStore, 1)
QEL_EARLY_DATA_KIND(VBoolean, QELEarlyBooleanStore, 0)
QEL_EARLY_DATA_KIND(PString, QELEarlyStringStore, 1)
QEL_EARLY_DATA_KIND(VString, QELEarlyStringStore, 0)
QEL_EARLY_DATA_KIND(PSpecObject, QELEarlySpecObjectStore<false>, 1)
QEL_EARLY_DATA_KIND(VSpecObject, QELEarlySpecObjectStore<false>, 0)
QEL_EARLY_DATA_KIND(PSpecObjectList, QELEarlySpecObjectStore<true>, 1)
QEL_EARLY_DATA_KIND(VSpecObjectList, QELEarlySpecObjectStore<true>, 0)
QEL_EARLY_DATA_KIND(PComponent, QELEarlyComponentStore, 1)
QEL_EARLY_DATA_KIND(VComponent, QELEarlyComponentStore, 0)
QEL_EARLY_DATA_KIND(PExternal, QELEarlyExternalStore<false>, 1)
QEL_EARLY_DATA_KIND(VExternal, QELEarlyExternalStore<false>, 0)
QEL_EARLY_DATA_KIND(PExternalList, QELEarlyExternalStore<true>, 1)
QEL_EARLY_DATA_KIND(VExternalList, QELEarlyExternalStore<true>, 0)
#undef QEL_EARLY_DATA_KIND
