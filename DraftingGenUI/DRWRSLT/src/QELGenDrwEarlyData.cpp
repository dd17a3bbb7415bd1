// Storage of the data blocks of view generation.
#include "QELGenDrwEarlyData.h"

// With allocate false nothing is made, and storage comes later through the Allocate or Set hooks.
QELGenDrwEarlyData::QELGenDrwEarlyData(const QELGenDrwEarlyLayout& layout, bool allocate)
    : _layout(layout) {
  if (allocate) AllocateAll();
}

// FreeAll runs on destruction, so the block releases whatever its arrays and lists hold when it
// dies.
QELGenDrwEarlyData::~QELGenDrwEarlyData() { FreeAll(); }

// Adds classSize to the base's own report and removes the base's bare size, so the base part is
// not counted twice.
int QELGenDrwEarlyData::SizeInBytes(std::size_t classSize) {
  return RealMemCost(classSize) + QELEasyEarlyData::GetSizeInBytes() -
         RealMemCost(sizeof(QELEasyEarlyData));
}

namespace {

// A fresh counted array of wanted zeros.
template <class T>
int Fresh(int wanted, T*& values, int& count) {
  // The trailing () value-initialises the array, so numbers start at zero. For example, wanted 12
  // gives 12 doubles of 0.0, and count becomes 12.
  values = new T[static_cast<std::size_t>(wanted)]();
  count = wanted;
  return 1;
}
// A fresh list of wanted empty entries.
template <class List, class Entry>
int Fresh(int wanted, List*& list, Entry empty) {
  // Each entry is a copy of empty, such as a null feature handle or a null pointer, so the list's
  // size equals wanted from the start.
  list = new List;
  for (int i = 0; i < wanted; ++i) list->Append(empty);
  return 1;
}
// Hands storage over as it is (a get hook reports it, a set hook takes it).
template <class T>
int Pass(T* from, int fromCount, T*& to, int& toCount) {
  // Only the pointer and its count change hands, with no copy. A set hook makes the block point at
  // the caller's storage, and it does not free the storage it held before.
  to = from;
  toCount = fromCount;
  return 1;
}
template <class List>
int Pass(List* from, List*& to) {
  to = from;
  return 1;
}

}  // namespace

// A kind the layout does not keep is the base's: its hooks keep nothing.
int QELGenDrwEarlyData::AllocateInteger() {
  // A negative count in the layout sends every hook of that kind to the base. A zero or positive
  // count makes the block keep the kind itself, in arrays and lists that start with that many
  // entries.
  return _layout.integers < 0 ? QELEasyEarlyData::AllocateInteger()
                              : Fresh(_layout.integers, _integers, _integerCount);
}
// The caller gets the block's own array, not a copy, so writing through it changes the block's
// data.
int QELGenDrwEarlyData::GetIntegerListRef(int*& values, int& count) {
  return _layout.integers < 0 ? QELEasyEarlyData::GetIntegerListRef(values, count)
                              : Pass(_integers, _integerCount, values, count);
}
int QELGenDrwEarlyData::SetIntegerListRef(int* values, int count) {
  return _layout.integers < 0 ? QELEasyEarlyData::SetIntegerListRef(values, count)
                              : Pass(values, count, _integers, _integerCount);
}

int QELGenDrwEarlyData::AllocateDouble() {
  return _layout.doubles < 0 ? QELEasyEarlyData::AllocateDouble()
                             : Fresh(_layout.doubles, _doubles, _doubleCount);
}
int QELGenDrwEarlyData::GetDoubleListRef(double*& values, int& count) {
  return _layout.doubles < 0 ? QELEasyEarlyData::GetDoubleListRef(values, count)
                             : Pass(_doubles, _doubleCount, values, count);
}
int QELGenDrwEarlyData::SetDoubleListRef(double* values, int count) {
  return _layout.doubles < 0 ? QELEasyEarlyData::SetDoubleListRef(values, count)
                             : Pass(values, count, _doubles, _doubleCount);
}

// Features start as empty handles, so the list has layout.features positions before any feature is
// set.
int QELGenDrwEarlyData::AllocateSpecObject() {
  return _layout.features < 0 ? QELEasyEarlyData::AllocateSpecObject()
                              : Fresh(_layout.features, _features, QELISpecObject_var());
}
int QELGenDrwEarlyData::GetSpecObjectListRef(QELListValQELISpecObject_var*& list) {
  return _layout.features < 0 ? QELEasyEarlyData::GetSpecObjectListRef(list)
                              : Pass(_features, list);
}
int QELGenDrwEarlyData::SetSpecObjectListRef(QELListValQELISpecObject_var* list) {
  return _layout.features < 0 ? QELEasyEarlyData::SetSpecObjectListRef(list)
                              : Pass(list, _features);
}

// Externals start as null pointers, which keeps their positions ready for later setting.
int QELGenDrwEarlyData::AllocateExternal() {
  return _layout.externals < 0
             ? QELEasyEarlyData::AllocateExternal()
             : Fresh(_layout.externals, _externals, static_cast<QELBaseUnknown*>(nullptr));
}
int QELGenDrwEarlyData::GetExternalListRef(QELListPtrQELBaseUnknown*& list) {
  return _layout.externals < 0 ? QELEasyEarlyData::GetExternalListRef(list)
                               : Pass(_externals, list);
}
int QELGenDrwEarlyData::SetExternalListRef(QELListPtrQELBaseUnknown* list) {
  return _layout.externals < 0 ? QELEasyEarlyData::SetExternalListRef(list)
                               : Pass(list, _externals);
}
