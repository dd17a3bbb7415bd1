/*
 * Carries a geometry change of an object with its transformation matrix, held by reference count
 * and shared among copies.
 */
#include "QELModifyGeometry.h"

#include "QEL3x3Matrix.h"

QEL_IMPLEMENT_CLASS(QELModifyGeometry, QELModify, Implementation, "Visualization")

QELModifyGeometry::QELModifyGeometry(QELBaseUnknown* object, const QEL3x3Matrix& transformation)
    : QELModify(object, 1), _transformation(transformation.Clone()) {}

// A matrix has no setter: the clone may share it.
QELModifyGeometry::QELModifyGeometry(const QELModifyGeometry& other)
    : QELModify(other), _transformation(other._transformation) {
  // This reference balances the Release each copy makes in its destructor.
  _transformation->AddRef();
}

QELModifyGeometry::~QELModifyGeometry() { _transformation->Release(); }
