// A hatching as a value: one or more families of parallel lines, each with its offset,
// angle (degrees), pitch, line type, thickness class and colour.
#pragma once

#include <vector>

#include "QELPatternVisu.h"

class QELHatchingPattern : public QELPatternVisu {
 public:
  struct Family {
    float offset = 0.f;
    float angle = 0.f;
    float pitch = 0.f;
    int texture = 0;
    int thickness = 0;
    int color = 0;
    bool operator==(const Family&) const = default;
  };

  explicit QELHatchingPattern(int number = 0);

  QELPatternVisu* Clone() const override;
  // Both hatchings with the same families in the same order.
  int IsEqual(const QELPatternVisu* first, const QELPatternVisu* second) const override;

  // Gives a value that has no family n zeroed families; one that has some keeps them.
  void InitHatch(int n);
  int GetFamilyCount() const { return static_cast<int>(_families.size()); }
  // Families count from 0; a position out of range throws std::out_of_range.
  const Family& GetFamily(int i) const { return _families.at(i); }
  Family& GetFamily(int i) { return _families.at(i); }

 private:
  std::vector<Family> _families;
};
