// The storage the data blocks of view generation keep in their own members: integers,
// doubles, features and external links, each kind kept or not as the block's layout
// says and made with its fixed number of empty places. The kinds a block does not keep
// stay with the platform's easy block, which keeps nothing for them.
#pragma once

#include "QELEarlyData.h"

// How many places of each kind a fresh block has; a negative count: the kind is not
// kept by the block.
struct QELGenDrwEarlyLayout {
  int integers = -1;
  int doubles = -1;
  int features = -1;
  int externals = -1;
};

class QELGenDrwEarlyData : public QELEasyEarlyData {
 public:
  ~QELGenDrwEarlyData() override;
  // Nothing for a null block.
  static void Erase(QELEarlyData* block) { delete block; }

 protected:
  // allocate false: nothing is made (a copy receives its content from its source).
  QELGenDrwEarlyData(const QELGenDrwEarlyLayout& layout, bool allocate);
  // The memory the block class takes beyond the base, with the storage of every kind.
  int SizeInBytes(std::size_t classSize);

  int AllocateInteger() override;
  int GetIntegerListRef(int*& values, int& count) override;
  int SetIntegerListRef(int* values, int count) override;
  int AllocateDouble() override;
  int GetDoubleListRef(double*& values, int& count) override;
  int SetDoubleListRef(double* values, int count) override;
  int AllocateSpecObject() override;
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& list) override;
  int SetSpecObjectListRef(QELListValQELISpecObject_var* list) override;
  int AllocateExternal() override;
  int GetExternalListRef(QELListPtrQELBaseUnknown*& list) override;
  int SetExternalListRef(QELListPtrQELBaseUnknown* list) override;

 private:
  // The older generated-item block hands its content over to the evolved one.
  friend class QELEarlyDataQELEarlyGenData;

  QELGenDrwEarlyLayout _layout;
  int* _integers = nullptr;
  int _integerCount = 0;
  double* _doubles = nullptr;
  int _doubleCount = 0;
  QELListValQELISpecObject_var* _features = nullptr;
  QELListPtrQELBaseUnknown* _externals = nullptr;
};
