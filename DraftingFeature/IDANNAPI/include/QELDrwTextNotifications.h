// The notifications that tell a complex text's listeners it changed: it moved
// (QELDrwTextModify), its properties were refreshed (QELDrwTextNotifUR), or its content
// changed (QELDrwTextNotifUpdate, with the origin of the change). Listeners tell them
// apart by class name. The sender creates one, dispatches it through the text's model
// events and lets it go.
#pragma once

#include "QELModifyGeometry.h"
#include "QELNotification.h"

class QEL3x3Matrix;

class QELDrwTextModify : public QELModifyGeometry {
  QEL_DECLARE_CLASS
 public:
  // matrix: 16 floats, a 4x4 matrix by rows; elements 0, 1 and 4, 5 are the two axis
  // vectors, 8 and 9 the translation. Copied.
  QELDrwTextModify(QELBaseUnknown* object, const float matrix[16]);
  QELDrwTextModify(const QELDrwTextModify& other) = default;
  QELDrwTextModify& operator=(const QELDrwTextModify&) = delete;
  ~QELDrwTextModify() override = default;

  // The 2D matrix of the move: the two axis vectors and the translation. No reference
  // is added: it lives as long as the notification.
  QEL3x3Matrix* GetMatrix() const { return GetTransformation(); }
  // The 16 floats as given.
  const float* GetElements() const { return _elements; }
  QELNotification* Clone() const override { return new QELDrwTextModify(*this); }

 private:
  float _elements[16];
};

class QELDrwTextNotifUR : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  QELDrwTextNotifUR();
  ~QELDrwTextNotifUR() override;
  QELNotification* Clone() const override { return new QELDrwTextNotifUR(*this); }
};

class QELDrwTextNotifUpdate : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  // 1 the text's groups were refreshed, 2 a symbol was set through its properties, 3 the
  // caret or selection moved to a variable's boundary, 100 the text commands' own.
  explicit QELDrwTextNotifUpdate(int origin);
  int GetNotifOrigin() const { return _origin; }
  QELNotification* Clone() const override { return new QELDrwTextNotifUpdate(*this); }

 private:
  int _origin;
};
