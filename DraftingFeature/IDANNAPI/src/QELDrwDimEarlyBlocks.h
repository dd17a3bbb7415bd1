// What the three compiled sub-features of a dimension share: the blocks each is made
// with, the creation default of each value (placed by its row of the dimension style
// tables), the rule that every block is kept with size 1024, quality 1 and flag 1, and
// the making of a new sub-feature in a container.
#pragma once

#include <new>
#include <vector>

#include "QELEarlySpecAttr.h"
#include "QELIEarlySpec.h"

class StyleParameter;

// One value written at creation: the row gives kind and position; offset is added to
// the position for the values of a row that spans several; a value tied to a switch
// is written only while the switch is set.
struct QELDrwDimEarlyDefault {
  QELDrwDimEarlyDefault(const StyleParameter* row_, int offset_, double number_,
                        const char* onlyWith_ = nullptr)
      : row(row_), offset(offset_), number(number_), onlyWith(onlyWith_) {}
  static QELDrwDimEarlyDefault Text(const StyleParameter* row, int offset, const char* text) {
    QELDrwDimEarlyDefault value(row, offset, 0);
    value.text = text;
    return value;
  }
  const StyleParameter* row;
  int offset;
  double number;
  const char* text = nullptr;
  const char* onlyWith;
};

struct QELDrwDimEarlyBlock {
  const char* name;
  int quality;  // asked for; every block ends with quality 1 (QELDrwDimEarlyAddAttribute)
  std::vector<QELDrwDimEarlyDefault> defaults;
};

// The base's AddAttribute with the sub-features' rule applied: size 1024 in place of
// 0 or 1, quality 1 and flag 1 whatever was asked.
HRESULT QELDrwDimEarlyAddAttribute(QELEarlySpecAttr& feature, QELEarlyData* block,
                                   const QELUnicodeString& name, int size);

// A sub-feature made on container (none for none) with a fresh block per entry, each
// filled with its defaults. The answer holds the caller's one reference; null, and the
// sub-feature removed, when it does not give QELIEarlySpec.
template <class Feature>
QELIEarlySpec_var QELDrwDimEarlyMake(QELBaseUnknown* container,
                                     const std::vector<QELDrwDimEarlyBlock>& blocks);

// Adds the blocks to a feature and writes their defaults; E_FAIL when a block could
// not be made or added.
HRESULT QELDrwDimEarlyFill(QELEarlySpecAttr& feature,
                           const std::vector<QELDrwDimEarlyBlock>& blocks);

template <class Feature>
QELIEarlySpec_var QELDrwDimEarlyMake(QELBaseUnknown* container,
                                     const std::vector<QELDrwDimEarlyBlock>& blocks) {
  Feature* feature = nullptr;
  {
    QELEarlyFeatContainer place(container);
    feature = new (std::nothrow) Feature(&place);
  }
  if (!feature) return QELIEarlySpec_var();
  // The creation reference is handed over to the handle: no reference is kept here
  // beyond what the container and the caller hold.
  QELBaseUnknown_var made(static_cast<QELBaseUnknown*>(feature), QELAdopt);
  QELIEarlySpec_var spec(made);
  if (!spec || FAILED(QELDrwDimEarlyFill(*feature, blocks))) {
    feature->QELEarlySpecAttr::remove(0, 1);
    return QELIEarlySpec_var();
  }
  return spec;
}
