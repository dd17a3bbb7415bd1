// Compiled data blocks: typed access through the hooks, copy, memory cost, the
// factories found by block name, and the saved form of a block.
#include "QELEarlyData.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"

QEL_IMPLEMENT_CLASS(QELEarlyDataFactory, QELBaseUnknown, Implementation, "ObjectSpecsModeler", "QELNull")

int RealMemCost(std::size_t size) {
  // An estimate of one allocation: 8 bytes of header plus the size rounded up to 16-byte granules;
  // 20 bytes give 8 + 32 = 40, 0 gives 8, 16 gives 24.
  constexpr std::size_t header = 8, granule = 16;
  return static_cast<int>(header + (size + granule - 1) / granule * granule);
}

// Only the block object itself is counted here.
int QELEarlyData::GetSizeInBytes() { return RealMemCost(sizeof(QELEarlyData)); }

// ----------------------------------------------------------------- default hooks

int QELEasyEarlyData::GetIntegerListRef(int*& values, int& count) { values = nullptr, count = 0; return 0; }
// The default hooks keep no storage: each Get answers 0, which the accessors below read as a
// category not kept and turn into E_NOTIMPL or a size of 0, and each Set ignores what it gets. A
// block class keeps a category by overriding its pair so that Get answers nonzero.
int QELEasyEarlyData::SetIntegerListRef(int*, int) { return 0; }
int QELEasyEarlyData::GetDoubleListRef(double*& values, int& count) { values = nullptr, count = 0; return 0; }
int QELEasyEarlyData::SetDoubleListRef(double*, int) { return 0; }
int QELEasyEarlyData::GetStringListRef(QELListValQELUnicodeString*& list) { list = nullptr; return 0; }
int QELEasyEarlyData::SetStringListRef(QELListValQELUnicodeString*) { return 0; }
int QELEasyEarlyData::GetOctetListRef(unsigned char*& values, int& count) { values = nullptr, count = 0; return 0; }
int QELEasyEarlyData::SetOctetListRef(unsigned char*, int) { return 0; }
int QELEasyEarlyData::GetBooleanListRef(unsigned char*& values, int& count) { values = nullptr, count = 0; return 0; }
int QELEasyEarlyData::SetBooleanListRef(unsigned char*, int) { return 0; }
int QELEasyEarlyData::GetExternalListRef(QELListPtrQELBaseUnknown*& list) { list = nullptr; return 0; }
int QELEasyEarlyData::SetExternalListRef(QELListPtrQELBaseUnknown*) { return 0; }
int QELEasyEarlyData::GetSpecObjectListRef(QELListValQELISpecObject_var*& list) { list = nullptr; return 0; }
int QELEasyEarlyData::SetSpecObjectListRef(QELListValQELISpecObject_var*) { return 0; }
int QELEasyEarlyData::GetComponentListRef(QELListValQELISpecObject_var*& list) { list = nullptr; return 0; }
int QELEasyEarlyData::SetComponentListRef(QELListValQELISpecObject_var*) { return 0; }

// ------------------------------------------------------- the counted categories

namespace {

// Always allocates, even an empty array when count is 0 or less, so the copy handed to a Set hook
// is never null; FreeAll gives such arrays back with delete[].
template <class T>
T* CopyArray(const T* values, int count) {
  T* copy = new T[count > 0 ? count : 0];
  if (count > 0) std::copy(values, values + count, copy);
  return copy;
}

// Positions are 1-based, as in the list's own indexing. Each non-null entry gives back one
// reference; the entries stay in place, and the callers delete the list right after.
void ReleaseEntries(QELListPtrQELBaseUnknown* list) {
  for (int i = 1; list && i <= list->Size(); ++i)
    if (QELBaseUnknown* entry = (*list)[i]) entry->Release();
}

}  // namespace

// The kept list of the category's values; 0 when the block keeps no such list.
template <class T>
int QELEasyEarlyData::CountedListRef(QELEarlyCategory category, T*& values, int& count) {
  // int and double pick their hooks at compile time; octets and booleans share unsigned char, so
  // only the category can tell them apart, and any category other than Octet takes the boolean
  // list.
  if constexpr (std::is_same_v<T, int>) return GetIntegerListRef(values, count);
  else if constexpr (std::is_same_v<T, double>) return GetDoubleListRef(values, count);
  else if (category == QELEarlyCategory::Octet) return GetOctetListRef(values, count);
  else return GetBooleanListRef(values, count);
}

// Checks run in order: a category the block does not keep gives E_NOTIMPL whatever the position,
// then a position below 1 gives E_INVALIDARG, then missing storage or a position past the end
// gives E_FAIL. With 3 values, position 3 reads values[2] and position 4 fails.
template <class T>
HRESULT QELEasyEarlyData::GetCounted(QELEarlyCategory category, T& value, int position) {
  T* values = nullptr;
  int count = 0;
  if (!CountedListRef(category, values, count)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!values || position > count) return E_FAIL;
  value = values[position - 1];
  return S_OK;
}

// Positions are 1-based and the storage only grows, to exactly position entries, the new ones
// value-initialised to zero: setting position 5 on [a, b] gives [a, b, 0, 0, v]. The new array is
// handed to the hook before the old one is deleted, so the block never points at freed storage.
template <class T>
HRESULT QELEasyEarlyData::SetCounted(QELEarlyCategory category, T value, int position) {
  T* values = nullptr;
  int count = 0;
  if (!CountedListRef(category, values, count)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  // A null array with a leftover count is taken as empty, so nothing is copied from it.
  if (!values) count = 0;
  if (position > count) {
    T* grown = new (std::nothrow) T[position]();
    if (!grown) return E_OUTOFMEMORY;
    if (values && count > 0) std::copy(values, values + count, grown);
    if constexpr (std::is_same_v<T, int>) SetIntegerListRef(grown, position);
    else if constexpr (std::is_same_v<T, double>) SetDoubleListRef(grown, position);
    else if (category == QELEarlyCategory::Octet) SetOctetListRef(grown, position);
    else SetBooleanListRef(grown, position);
    delete[] values;
    values = grown;
  }
  values[position - 1] = value;
  return S_OK;
}

HRESULT QELEasyEarlyData::GetInteger(int& v, int p) { return GetCounted(QELEarlyCategory::Integer, v, p); }
HRESULT QELEasyEarlyData::SetInteger(int v, int p) { return SetCounted(QELEarlyCategory::Integer, v, p); }
HRESULT QELEasyEarlyData::GetDouble(double& v, int p) { return GetCounted(QELEarlyCategory::Double, v, p); }
HRESULT QELEasyEarlyData::SetDouble(double v, int p) { return SetCounted(QELEarlyCategory::Double, v, p); }
HRESULT QELEasyEarlyData::GetOctet(unsigned char& v, int p) { return GetCounted(QELEarlyCategory::Octet, v, p); }
HRESULT QELEasyEarlyData::SetOctet(unsigned char v, int p) { return SetCounted(QELEarlyCategory::Octet, v, p); }
HRESULT QELEasyEarlyData::GetBoolean(unsigned char& v, int p) { return GetCounted(QELEarlyCategory::Boolean, v, p); }
HRESULT QELEasyEarlyData::SetBoolean(unsigned char v, int p) { return SetCounted(QELEarlyCategory::Boolean, v, p); }

// ---------------------------------------------------------- the list categories

HRESULT QELEasyEarlyData::GetString(QELUnicodeString& value, int position) {
  QELListValQELUnicodeString* list = nullptr;
  if (!GetStringListRef(list)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list || position > list->Size()) return E_FAIL;
  value = (*list)[position];
  return S_OK;
}

// The list is made on the first set and padded with empty strings: setting position 3 when there
// is no list gives "", "", value.
HRESULT QELEasyEarlyData::SetString(const QELUnicodeString& value, int position) {
  QELListValQELUnicodeString* list = nullptr;
  if (!GetStringListRef(list)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list) {
    list = new (std::nothrow) QELListValQELUnicodeString;
    if (!list) return E_OUTOFMEMORY;
    SetStringListRef(list);
  }
  while (list->Size() < position) list->Append(QELUnicodeString());
  (*list)[position] = value;
  return S_OK;
}

// Any category other than SpecObject reads the component list.
HRESULT QELEasyEarlyData::GetFeature(QELEarlyCategory category, QELISpecObject_var& value,
                                     int position) {
  QELListValQELISpecObject_var* list = nullptr;
  int kept = category == QELEarlyCategory::SpecObject ? GetSpecObjectListRef(list)
                                                      : GetComponentListRef(list);
  if (!kept) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list || position > list->Size()) return E_FAIL;
  value = (*list)[position];
  return S_OK;
}

// Same rules as SetString, padding with null handles; any category other than SpecObject writes
// the component list.
HRESULT QELEasyEarlyData::SetFeature(QELEarlyCategory category, QELISpecObject* value,
                                     int position) {
  QELListValQELISpecObject_var* list = nullptr;
  bool specObject = category == QELEarlyCategory::SpecObject;
  int kept = specObject ? GetSpecObjectListRef(list) : GetComponentListRef(list);
  if (!kept) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list) {
    list = new (std::nothrow) QELListValQELISpecObject_var;
    if (!list) return E_OUTOFMEMORY;
    if (specObject) SetSpecObjectListRef(list);
    else SetComponentListRef(list);
  }
  while (list->Size() < position) list->Append(QELISpecObject_var());
  (*list)[position] = value;
  return S_OK;
}

HRESULT QELEasyEarlyData::GetSpecObject(QELISpecObject_var& v, int p) { return GetFeature(QELEarlyCategory::SpecObject, v, p); }
HRESULT QELEasyEarlyData::SetSpecObject(QELISpecObject* v, int p) { return SetFeature(QELEarlyCategory::SpecObject, v, p); }
HRESULT QELEasyEarlyData::GetComponent(QELISpecObject_var& v, int p) { return GetFeature(QELEarlyCategory::Component, v, p); }
HRESULT QELEasyEarlyData::SetComponent(QELISpecObject* v, int p) { return SetFeature(QELEarlyCategory::Component, v, p); }

HRESULT QELEasyEarlyData::GetExternalObject(QELBaseUnknown_var& value, int position) {
  QELListPtrQELBaseUnknown* list = nullptr;
  if (!GetExternalListRef(list)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list || position > list->Size()) return E_FAIL;
  value = (*list)[position];
  return S_OK;
}

// The list holds raw pointers, each carrying one reference taken here by hand and given back when
// it is replaced here or by ReleaseEntries; padding entries are null.
HRESULT QELEasyEarlyData::SetExternalObject(QELBaseUnknown* value, int position) {
  QELListPtrQELBaseUnknown* list = nullptr;
  if (!GetExternalListRef(list)) return E_NOTIMPL;
  if (position < 1) return E_INVALIDARG;
  if (!list) {
    list = new (std::nothrow) QELListPtrQELBaseUnknown;
    if (!list) return E_OUTOFMEMORY;
    SetExternalListRef(list);
  }
  while (list->Size() < position) list->Append(nullptr);
  // Taken before the old one goes: the same object may be set again.
  if (value) value->AddRef();
  if (QELBaseUnknown* old = (*list)[position]) old->Release();
  (*list)[position] = value;
  return S_OK;
}

// 0 both when the category is not kept and when it is kept without storage; arrays report the
// count their hook gives, lists their own size.
int QELEasyEarlyData::GetListSize(QELEarlyCategory category) {
  switch (category) {
    case QELEarlyCategory::Integer: {
      int* v = nullptr;
      int n = 0;
      return GetIntegerListRef(v, n) && v ? n : 0;
    }
    case QELEarlyCategory::Double: {
      double* v = nullptr;
      int n = 0;
      return GetDoubleListRef(v, n) && v ? n : 0;
    }
    case QELEarlyCategory::Octet: {
      unsigned char* v = nullptr;
      int n = 0;
      return GetOctetListRef(v, n) && v ? n : 0;
    }
    case QELEarlyCategory::Boolean: {
      unsigned char* v = nullptr;
      int n = 0;
      return GetBooleanListRef(v, n) && v ? n : 0;
    }
    case QELEarlyCategory::String: {
      QELListValQELUnicodeString* l = nullptr;
      return GetStringListRef(l) && l ? l->Size() : 0;
    }
    case QELEarlyCategory::External: {
      QELListPtrQELBaseUnknown* l = nullptr;
      return GetExternalListRef(l) && l ? l->Size() : 0;
    }
    case QELEarlyCategory::SpecObject: {
      QELListValQELISpecObject_var* l = nullptr;
      return GetSpecObjectListRef(l) && l ? l->Size() : 0;
    }
    case QELEarlyCategory::Component: {
      QELListValQELISpecObject_var* l = nullptr;
      return GetComponentListRef(l) && l ? l->Size() : 0;
    }
  }
  return 0;
}

// Whether the block presents the category as a list, from the per-category hook; an unknown
// category gives 0.
int QELEasyEarlyData::IsList(QELEarlyCategory category) {
  switch (category) {
    case QELEarlyCategory::Integer: return IntegerAsList();
    case QELEarlyCategory::Double: return DoubleAsList();
    case QELEarlyCategory::String: return StringAsList();
    case QELEarlyCategory::Octet: return OctetAsList();
    case QELEarlyCategory::Boolean: return BooleanAsList();
    case QELEarlyCategory::External: return ExternalAsList();
    case QELEarlyCategory::SpecObject: return SpecObjectAsList();
    case QELEarlyCategory::Component: return ComponentAsList();
  }
  return 0;
}

// Only the kept flag is answered; the locals just receive the hooks' outputs, the boolean call
// reusing the octet pointer since both are unsigned char.
int QELEasyEarlyData::Keeps(QELEarlyCategory category) {
  int n = 0;
  int* i = nullptr;
  double* d = nullptr;
  unsigned char* o = nullptr;
  QELListValQELUnicodeString* s = nullptr;
  QELListPtrQELBaseUnknown* e = nullptr;
  QELListValQELISpecObject_var* f = nullptr;
  switch (category) {
    case QELEarlyCategory::Integer: return GetIntegerListRef(i, n);
    case QELEarlyCategory::Double: return GetDoubleListRef(d, n);
    case QELEarlyCategory::String: return GetStringListRef(s);
    case QELEarlyCategory::Octet: return GetOctetListRef(o, n);
    case QELEarlyCategory::Boolean: return GetBooleanListRef(o, n);
    case QELEarlyCategory::External: return GetExternalListRef(e);
    case QELEarlyCategory::SpecObject: return GetSpecObjectListRef(f);
    case QELEarlyCategory::Component: return GetComponentListRef(f);
  }
  return 0;
}

// Appends to what objects already holds, in the order spec objects, components, externals; null
// entries are appended as well.
void QELEasyEarlyData::ListObjects(QELListValQELBaseUnknown_var& objects) {
  QELListValQELISpecObject_var* features = nullptr;
  if (GetSpecObjectListRef(features) && features)
    for (const QELISpecObject_var& f : *features) objects.Append(QELBaseUnknown_var(f));
  features = nullptr;
  if (GetComponentListRef(features) && features)
    for (const QELISpecObject_var& f : *features) objects.Append(QELBaseUnknown_var(f));
  QELListPtrQELBaseUnknown* externals = nullptr;
  if (GetExternalListRef(externals) && externals)
    for (QELBaseUnknown* e : *externals) objects.Append(QELBaseUnknown_var(e));
}

void QELEasyEarlyData::ReleaseObjects() {
  // Each storage leaves the block before it goes: a release may end an object whose
  // end reaches this block again.
  QELListValQELISpecObject_var* f = nullptr;
  if (GetSpecObjectListRef(f) && f) SetSpecObjectListRef(nullptr), delete f;
  f = nullptr;
  if (GetComponentListRef(f) && f) SetComponentListRef(nullptr), delete f;
  QELListPtrQELBaseUnknown* e = nullptr;
  // The external list alone needs ReleaseEntries, since its raw pointers carry the references
  // SetExternalObject and CopyExternals took. Number and string storage is not touched here.
  if (GetExternalListRef(e) && e) SetExternalListRef(nullptr), ReleaseEntries(e), delete e;
}

// ------------------------------------------------------- life cycle and copies

void QELEasyEarlyData::AllocateAll() {
  // Calls the allocation hook of each of the eight categories in turn.
  AllocateInteger();
  AllocateDouble();
  AllocateString();
  AllocateOctet();
  AllocateBoolean();
  AllocateExternal();
  AllocateSpecObject();
  AllocateComponent();
}

// Frees the storage of all eight categories, numbers and strings included; here each storage is
// freed before its hook is set to null, and the external entries give back their references before
// their list goes.
void QELEasyEarlyData::FreeAll() {
  int n = 0;
  int* i = nullptr;
  if (GetIntegerListRef(i, n) && i) delete[] i, SetIntegerListRef(nullptr, 0);
  double* d = nullptr;
  if (GetDoubleListRef(d, n) && d) delete[] d, SetDoubleListRef(nullptr, 0);
  QELListValQELUnicodeString* s = nullptr;
  if (GetStringListRef(s) && s) delete s, SetStringListRef(nullptr);
  QELListValQELISpecObject_var* f = nullptr;
  if (GetSpecObjectListRef(f) && f) delete f, SetSpecObjectListRef(nullptr);
  QELListPtrQELBaseUnknown* e = nullptr;
  if (GetExternalListRef(e) && e) ReleaseEntries(e), delete e, SetExternalListRef(nullptr);
  unsigned char* o = nullptr;
  if (GetOctetListRef(o, n) && o) delete[] o, SetOctetListRef(nullptr, 0);
  unsigned char* b = nullptr;
  if (GetBooleanListRef(b, n) && b) delete[] b, SetBooleanListRef(nullptr, 0);
  f = nullptr;
  if (GetComponentListRef(f) && f) delete f, SetComponentListRef(nullptr);
}

// Gives target fresh storage for each category this block holds: numbers and strings are copied,
// externals are shared with one more reference each. copyMode decides the features: spec objects
// are duplicated on 0 or 3 and otherwise share the same handles; components are duplicated on 0,
// shared on 1 and dropped on any other mode, so mode 2 shares spec objects and leaves no
// components.
void QELEasyEarlyData::CopyContentTo(QELEasyEarlyData& target, QELEarlySpecAttr* targetFeature,
                                     QELEarlyAttribute* targetAttribute, int copyMode) {
  int n = 0;
  int* i = nullptr;
  if (GetIntegerListRef(i, n) && i) target.SetIntegerListRef(CopyArray(i, n), n);
  double* d = nullptr;
  if (GetDoubleListRef(d, n) && d) target.SetDoubleListRef(CopyArray(d, n), n);
  QELListValQELUnicodeString* s = nullptr;
  if (GetStringListRef(s) && s) {
    auto* copy = new QELListValQELUnicodeString;
    // Appends the whole source list at once to the new empty list.
    copy->Append(*s);
    target.SetStringListRef(copy);
  }
  QELListValQELISpecObject_var* f = nullptr;
  if (GetSpecObjectListRef(f) && f) {
    if (copyMode == 0 || copyMode == 3)
      target.SetSpecObjectListRef(CopySpecObjects(targetAttribute, f));
    else
      target.SetSpecObjectListRef(new QELListValQELISpecObject_var(*f));
  }
  QELListPtrQELBaseUnknown* e = nullptr;
  if (GetExternalListRef(e) && e) target.SetExternalListRef(CopyExternals(targetFeature, e));
  unsigned char* o = nullptr;
  if (GetOctetListRef(o, n) && o) target.SetOctetListRef(CopyArray(o, n), n);
  unsigned char* b = nullptr;
  if (GetBooleanListRef(b, n) && b) target.SetBooleanListRef(CopyArray(b, n), n);
  f = nullptr;
  if (GetComponentListRef(f) && f) {
    if (copyMode == 0)
      target.SetComponentListRef(CopyComponents(targetFeature, targetAttribute, f));
    else if (copyMode == 1)
      target.SetComponentListRef(new QELListValQELISpecObject_var(*f));
    else
      target.SetComponentListRef(nullptr);
  }
}

namespace {

// A light-weight feature is duplicated with its own Copy; the feature modeler's
// features are the heavy modeler's to copy, so the copy shares them.
QELListValQELISpecObject_var* DuplicateLight(QELListValQELISpecObject_var* source, int copyMode) {
  // Entries that are not light-weight features are appended as the same handle; each light one is
  // replaced by its Copy with the given mode, held through a handle built with QELAdopt.
  auto* copy = new QELListValQELISpecObject_var;
  for (const QELISpecObject_var& feature : *source) {
    QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(feature);
    if (!light) {
      copy->Append(feature);
      continue;
    }
    QELBaseUnknown_var duplicate(light->Copy(copyMode), QELAdopt);
    copy->Append(QELISpecObject_var(duplicate));
  }
  return copy;
}

}  // namespace

// Spec objects are duplicated with mode 3, whatever mode CopyContentTo was given.
QELListValQELISpecObject_var* QELEasyEarlyData::CopySpecObjects(QELEarlyAttribute*,
                                                                QELListValQELISpecObject_var* source) {
  return DuplicateLight(source, 3);
}

// Components are duplicated with mode 0.
QELListValQELISpecObject_var* QELEasyEarlyData::CopyComponents(QELEarlySpecAttr*, QELEarlyAttribute*,
                                                               QELListValQELISpecObject_var* source) {
  return DuplicateLight(source, 0);
}

// The copy shares the pointers, so each non-null entry takes one more reference, matching the one
// ReleaseEntries gives back for each list.
QELListPtrQELBaseUnknown* QELEasyEarlyData::CopyExternals(QELEarlySpecAttr*,
                                                          QELListPtrQELBaseUnknown* source) {
  auto* copy = new QELListPtrQELBaseUnknown(*source);
  for (QELBaseUnknown* entry : *copy)
    if (entry) entry->AddRef();
  return copy;
}

// Adds an estimate per storage held: arrays their bytes, each string its UTF-8 length plus one,
// each list its own object plus one slot per entry; 10 ints add RealMemCost(40) = 8 + 48 = 56.
int QELEasyEarlyData::GetSizeInBytes() {
  // The block object itself is counted by the block class; the storage here.
  int size = RealMemCost(sizeof(QELEasyEarlyData));
  int n = 0;
  int* i = nullptr;
  if (GetIntegerListRef(i, n) && i) size += RealMemCost(sizeof(int) * n);
  double* d = nullptr;
  if (GetDoubleListRef(d, n) && d) size += RealMemCost(sizeof(double) * n);
  unsigned char* o = nullptr;
  if (GetOctetListRef(o, n) && o) size += RealMemCost(n);
  // The boolean array reuses o and n after the octet call.
  if (GetBooleanListRef(o, n) && o) size += RealMemCost(n);
  QELListValQELUnicodeString* s = nullptr;
  if (GetStringListRef(s) && s) {
    size += RealMemCost(sizeof(*s));
    for (const QELUnicodeString& text : *s) size += RealMemCost(text.ToUTF8().size() + 1);
  }
  QELListValQELISpecObject_var* f = nullptr;
  if (GetSpecObjectListRef(f) && f) size += RealMemCost(sizeof(*f) + sizeof(QELISpecObject_var) * f->Size());
  f = nullptr;
  if (GetComponentListRef(f) && f) size += RealMemCost(sizeof(*f) + sizeof(QELISpecObject_var) * f->Size());
  QELListPtrQELBaseUnknown* e = nullptr;
  if (GetExternalListRef(e) && e) size += RealMemCost(sizeof(*e) + sizeof(void*) * e->Size());
  return size;
}
