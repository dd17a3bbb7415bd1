// The operations every annotation interface begins with (QELIDrwAnnotation's and
// QELIDrwAnnotationComponent's, as QELIDrwText and QELIDrwSimpleText inherit them),
// answering nothing: the base of test stand-ins that look only at other operations.
#pragma once

#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwTextStyle.h"
#include "QELMathPoint2D.h"
#include "QELTypes.h"

struct QELDrwTestAnnotationOps {
  HRESULT InitPosition(double, double, double) { return {}; }
  HRESULT GetPosition(double&, double&) { return {}; }
  HRESULT SetPosition(double, double) { return {}; }
  HRESULT Move(double, double) { return {}; }
  double GetOrientation() { return {}; }
  HRESULT SetOrientation(double) { return {}; }
  HRESULT Rotate(double) { return {}; }
  HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var&) { return {}; }
  int SetAssociativePosition(QELBaseUnknown_var, double, int, int, int) { return {}; }
  HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var) { return {}; }
  HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var&) { return {}; }
  HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var) { return {}; }
  HRESULT SetTextStyle(QELIDrwTextStyle_var) { return {}; }
  QELIDrwTextStyle_var GetTextStyle() { return {}; }
  HRESULT SetOrientationReference(int) { return {}; }
  int GetOrientationReference() { return {}; }
  int Build() { return {}; }
  int ReservedQuery() { return 0; }
  QELIDrwAnnFrame_var GetGlobalframe() { return {}; }
  HRESULT SetGlobalframe(QELIDrwAnnFrame_var) { return {}; }
  HRESULT GetTextBox(QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&) { return {}; }
};
