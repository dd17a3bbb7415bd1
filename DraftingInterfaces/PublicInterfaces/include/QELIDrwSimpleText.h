// The simple text, and the base of most annotation symbols: its anchors, justification,
// line spacing, sub-texts and the global scoring of the text.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwSubText.h"
#include "QELISpecAttribute.h"

QEL_DEFINE_IID(QELIDrwSimpleText, "7F883C13-18C2-0000-0280-030BF0000000");

class QELIDrwSimpleText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwSimpleText, QELIDrwAnnotationComponent)
  // The anchors "HorzAnchor" (h) and "VertAnchor" (v), each 0 to 2; the setter skips a
  // value out of range.
  virtual HRESULT GetHVPosition(int& h, int& v) = 0;
  virtual HRESULT SetHVPosition(int h, int v) = 0;
  // Kept for their slots: the getters answer 0, the setters do nothing.
  virtual int ReservedGetA() = 0;
  virtual HRESULT ReservedSetA(int value) = 0;
  virtual int ReservedGetB() = 0;
  virtual HRESULT ReservedSetB(int value) = 0;
  // The Elder engine's justification code, stored unchanged.
  virtual int GetJustification() = 0;
  virtual HRESULT SetJustification(int justification) = 0;
  // 0.001 while the text has none.
  virtual double GetLineSpacing() = 0;
  virtual HRESULT SetLineSpacing(double spacing) = 0;
  // The attribute "SubtextList" itself; its list size is the number of sub-texts.
  virtual QELISpecAttribute_var GetSubTextAttribute() = 0;
  // Sub-text positions count from 1; outside 1..count the getter answers an empty
  // handle and the others change nothing.
  virtual QELIDrwSubText_var GetSubText(int index) = 0;
  virtual HRESULT AddSubText(QELIDrwSubText_var subText) = 0;
  virtual HRESULT ModifySubText(int index, QELIDrwSubText_var subText) = 0;
  virtual HRESULT RemoveSubText(int index) = 0;
  // 0 none, 1 underline, 2 strike-through, 3 overline.
  virtual int GetGlobalScoring() = 0;
  virtual HRESULT SetGlobalScoring(int scoring) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwSimpleText, QELIDrwAnnotationComponent);
