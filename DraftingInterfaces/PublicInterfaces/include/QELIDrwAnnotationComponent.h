// An annotation built from its parts, with a text style, an orientation reference, a
// global frame and a text box: the base of the texts and symbols.
#pragma once

#include "QELIDrwAnnFrame.h"
#include "QELIDrwAnnotation.h"
#include "QELIDrwTextStyle.h"

class QELMathPoint2D;

QEL_DEFINE_IID(QELIDrwAnnotationComponent, "7F883953-0CF9-0000-0280-030BF0000000");

class QELIDrwAnnotationComponent : public QELIDrwAnnotation {
  QEL_DECLARE_INTERFACE(QELIDrwAnnotationComponent, QELIDrwAnnotation)
  virtual HRESULT SetTextStyle(QELIDrwTextStyle_var style) = 0;
  virtual QELIDrwTextStyle_var GetTextStyle() = 0;
  virtual HRESULT SetOrientationReference(int reference) = 0;
  virtual int GetOrientationReference() = 0;
  // The feature's own build, so that the modeler and a caller run the same code.
  virtual int Build() = 0;
  // Kept for its slot; every annotation answers 0.
  virtual int ReservedQuery() = 0;
  virtual QELIDrwAnnFrame_var GetGlobalframe() = 0;
  virtual HRESULT SetGlobalframe(QELIDrwAnnFrame_var frame) = 0;
  virtual HRESULT GetTextBox(QELMathPoint2D& p1, QELMathPoint2D& p2, QELMathPoint2D& p3,
                             QELMathPoint2D& p4) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwAnnotationComponent, QELIDrwAnnotation);
