// The geometric tolerance frame: rows with a tolerance type and a tolerance, the datum
// references of each row, and the frame's horizontal and vertical position.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELUnicodeString.h"

// The identifier used with QueryInterface to ask for this interface.
QEL_DEFINE_IID(QELIDrwGDT, "7FC44BD5-7D2D-0000-0280-030BF0000000");

// Deriving from QELIDrwAnnotationComponent, a frame is also an annotation component.
class QELIDrwGDT : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwGDT, QELIDrwAnnotationComponent)
  virtual int GetGDTRowNumber() = 0;
  virtual int GetGDTReferenceNumber(int row) = 0;
  virtual HRESULT SetGDTToleranceType(int row, int type) = 0;
  // The tolerance is held as text with a separate value type and modifier; GetGDTTolerance hands
  // the same three back.
  virtual HRESULT SetGDTTolerance(int row, int valueType, QELUnicodeString value, int modifier) = 0;
  virtual HRESULT AddGDTReference(int row, QELUnicodeString label, int modifier) = 0;
  // A reference is addressed by its row and its index within that row, as in GetGDTReference and
  // DelGDTReference.
  virtual HRESULT SetGDTReference(int row, int index, const QELUnicodeString& label,
                                  const int& modifier) = 0;
  virtual HRESULT DelGDTReference(int row, int index) = 0;
  virtual int GetGDTToleranceType(int row) = 0;
  virtual HRESULT GetGDTTolerance(int row, int& valueType, QELUnicodeString& value,
                                  int& modifier) = 0;
  virtual HRESULT GetGDTReference(int row, int index, QELUnicodeString& label, int& modifier) = 0;
  virtual HRESULT GetHVPosition(int& horizontal, int& vertical) = 0;
  virtual HRESULT SetHVPosition(int horizontal, int vertical) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwGDT, QELIDrwAnnotationComponent);
