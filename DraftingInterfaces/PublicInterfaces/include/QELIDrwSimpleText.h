// The simple text, and the base of most annotation symbols: its sub-texts and the
// global scoring of the text.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwSubText.h"
#include "QELISpecAttrKey.h"

QEL_DEFINE_IID(QELIDrwSimpleText, "7F883C13-18C2-0000-0280-030BF0000000");

class QELIDrwSimpleText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwSimpleText, QELIDrwAnnotationComponent)
  // The anchors "HorzAnchor" (h) and "VertAnchor" (v), each 0 to 2; the setter skips a
  // value out of range.
  virtual HRESULT GetHVPosition(int& h, int& v) = 0;
  virtual HRESULT SetHVPosition(int h, int v) = 0;
  virtual int ReservedGetA() = 0;
  virtual HRESULT ReservedSetA(int value) = 0;
  virtual int ReservedGetB() = 0;
  virtual HRESULT ReservedSetB(int value) = 0;
  virtual int GetJustification() = 0;
  virtual HRESULT SetJustification(int justification) = 0;
  virtual double GetLineSpacing() = 0;
  virtual HRESULT SetLineSpacing(double spacing) = 0;
  // The attribute "SubtextList" itself.
  virtual QELISpecAttrKey_var GetSubTextAttribute() = 0;
  // The sub-text at a position counted from 1; empty outside 1..count.
  virtual QELIDrwSubText_var GetSubText(int index) = 0;
  virtual HRESULT AddSubText(QELIDrwSubText_var subText) = 0;
  virtual HRESULT ModifySubText(int index, QELIDrwSubText_var subText) = 0;
  virtual HRESULT RemoveSubText(int index) = 0;
  virtual int GetGlobalScoring() = 0;
  virtual HRESULT SetGlobalScoring(int scoring) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwSimpleText, QELIDrwAnnotationComponent);
