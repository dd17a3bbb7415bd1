// Upgrade of the older generated-item block to the evolved one.
#include "QELEarlyDataQELEarlyGenData.h"

#include <memory>

#include "QELEarlyDataQELEarlyGenDataEvol.h"

namespace {

// Old integers: 1 unused, 2 edge flags, 3 curve tag, 4 body tag, 5 count of tags, 6..
// the tags. New: 1 edge flags, 2-4 zero, 5 curve tag, 6 body tag, 7 count, 8.. tags.
// Only the tags really present are carried (a stored count may exceed them, or a single
// tag be stored), and the count written is the number carried.
void CarryIntegers(const int* old, int oldCount, QELEasyEarlyData& newer) {
  auto at = [&](int position) { return position <= oldCount ? old[position - 1] : 0; };
  newer.SetInteger(at(2), 1);
  newer.SetInteger(at(3), 5);
  newer.SetInteger(at(4), 6);
  int stated = at(5) > 0 ? at(5) : 0;
  int present = oldCount > 5 ? oldCount - 5 : 0;
  int carried = stated < present ? stated : present;
  newer.SetInteger(carried, 7);
  for (int i = 1; i <= carried; ++i) newer.SetInteger(old[4 + i], 7 + i);
}

}  // namespace

QELEarlyData* QELEarlyDataQELEarlyGenData::Upgrade() {
  std::unique_ptr<QELEarlyData> made(QELEarlyDataQELEarlyGenDataEvol::Create());
  auto* newer = static_cast<QELGenDrwEarlyData*>(made.get());
  if (!newer) return nullptr;
  CarryIntegers(_integers, _integers ? _integerCount : 0, *newer);
  if (_features && _features->Size() > 0 && newer->_features) {
    newer->_features->RemoveAll();
    for (int i = 1; i <= 2 && i <= _features->Size(); ++i)
      if ((*_features)[i]) newer->_features->Append((*_features)[i]);
  }
  if (_externals) {
    delete newer->_externals;
    newer->_externals = _externals;
    _externals = nullptr;
  }
  return made.release();
}
