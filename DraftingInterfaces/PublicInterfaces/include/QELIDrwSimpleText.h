// The simple text, and the base of most annotation symbols: its sub-texts and the
// global scoring of the text.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwSubText.h"

QEL_DEFINE_IID(QELIDrwSimpleText, "7F883C13-18C2-0000-0280-030BF0000000");

class QELIDrwSimpleText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwSimpleText, QELIDrwAnnotationComponent)
  // Operations named by the simple text's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  virtual HRESULT Slot21() = 0;
  virtual HRESULT Slot22() = 0;
  virtual HRESULT Slot23() = 0;
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
  virtual HRESULT Slot27() = 0;
  virtual HRESULT Slot28() = 0;
  virtual HRESULT Slot29() = 0;
  virtual HRESULT Slot30() = 0;
  virtual HRESULT Slot31() = 0;
  // The sub-text at a position counted from 1; empty outside 1..count.
  virtual QELIDrwSubText_var GetSubText(int index) = 0;
  virtual HRESULT AddSubText(QELIDrwSubText_var subText) = 0;
  virtual HRESULT ModifySubText(int index, QELIDrwSubText_var subText) = 0;
  virtual HRESULT RemoveSubText(int index) = 0;
  virtual int GetGlobalScoring() = 0;
  virtual HRESULT SetGlobalScoring(int scoring) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwSimpleText, QELIDrwAnnotationComponent);
