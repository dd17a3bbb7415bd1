// The notification that an object's geometry moved by a 2D transformation: the
// visualisation may move the object's rep in place instead of building it again.
// The transformation is a QEL3x3Matrix (linear part in the first two columns,
// translation in the third), shared by the notification and its clones.
#pragma once

#include "QELNotification.h"

class QEL3x3Matrix;

class QELModifyGeometry : public QELModify {
  QEL_DECLARE_CLASS
 public:
  // The notification keeps its own copy of the transformation.
  QELModifyGeometry(QELBaseUnknown* object, const QEL3x3Matrix& transformation);
  QELModifyGeometry(const QELModifyGeometry& other);
  QELModifyGeometry& operator=(const QELModifyGeometry&) = delete;
  ~QELModifyGeometry() override;

  // The transformation (no reference added: it lives as long as the notification).
  QEL3x3Matrix* GetTransformation() const { return _transformation; }
  QELNotification* Clone() const override { return new QELModifyGeometry(*this); }

 private:
  QEL3x3Matrix* _transformation;
};
