// What a representation stands for: the object it shows (holding a reference on it),
// or nothing for a representation of no model object.
#pragma once

#include "QELBaseUnknown.h"
#include "QELVar.h"

class QELModelIdentificator {
 public:
  QELModelIdentificator() = default;
  explicit QELModelIdentificator(QELBaseUnknown* object) : _object(object) {}

  // The object, or null.
  QELBaseUnknown* GetObject() const { return _object; }
  int IsEmpty() const { return _object == nullptr; }
  // Same object behind both (or both empty).
  bool operator==(const QELModelIdentificator& other) const {
    if (!_object || !other._object) return !_object && !other._object;
    return _object->IsEqual(other._object) != 0;
  }

 private:
  QELBaseUnknown_var _object;
};
