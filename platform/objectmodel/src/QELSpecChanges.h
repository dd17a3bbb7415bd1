// The feature modeler's own records of the current transaction: features made and
// removed, attribute values and parameter values changed. The features and parameters
// call these hooks just before they change; each records only when a transaction is
// current and, for a feature, while its undo recording is on.
#pragma once

#include "QELSpecObject.h"

class QELWskParm;

class QELSpecChanges {
 public:
  // A feature just made in its container.
  static void Created(QELSpecObject* feature);
  // A feature about to be removed, its values still in place.
  static void Removing(QELSpecObject* feature);
  // An attribute of the feature about to change.
  static void AttributeChanging(QELSpecObject* feature, const QELSpecObject::Attribute& attribute);
  // A parameter about to take another value.
  static void Valuating(QELWskParm* parameter);

 private:
  class Presence;
  class AttributeValues;
  class ParmValue;
};
