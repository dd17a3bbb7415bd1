// A dimension: its view, type, constraint, lines and value, its modes and angle sector,
// and the operations that place it, its line and its value, set its tolerances and
// rebuild it on new elements.
#pragma once

#include "QELIDrwDimDimensionLine.h"
#include "QELIDrwDimExtensionLine.h"
#include "QELIDrwDimValue.h"
#include "QELIView.h"
#include "QELInterface.h"
#include "QELUnicodeString.h"

class QELIDimCst_var;
class QELMathPoint2D;
class QELAnnAnnotable;

QEL_DEFINE_IID(QELIDrwDimDimension, "7F8839BE-A7A2-0000-0280-030BF0000000");

class QELIDrwDimDimension : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwDimDimension, QELBaseUnknown)
  virtual QELIView_var GetView() = 0;
  virtual int GetDimType() = 0;
  virtual QELIDimCst_var GetConstraint() = 0;
  virtual int GetViewMode() = 0;
  virtual QELIDrwDimExtensionLine_var GetExtensionLine() = 0;
  virtual QELIDrwDimDimensionLine_var GetDimensionLine() = 0;
  virtual QELIDrwDimValue_var GetValue() = 0;
  virtual int GetSymmetryMode() = 0;
  virtual void SetSymmetryMode(int mode) = 0;
  virtual void SetConstraint(QELIDimCst_var constraint) = 0;
  // A null point leaves the dimension where it is.
  virtual void SetPosition(const double point[2]) = 0;
  virtual void SetViewMode(int mode) = 0;
  // Placement from a point in view coordinates, as an editor drags the dimension.
  virtual void SetDimensionPosition(QELMathPoint2D point) = 0;
  virtual void SetValuePosition(QELMathPoint2D point, int mode) = 0;
  virtual void SetOverrunFromPoint(QELMathPoint2D point) = 0;
  virtual void SetValueOffsets(double x, double y) = 0;
  virtual void TransferToView(QELIView_var target) = 0;
  virtual void MoveDimLine(const double offset[2]) = 0;
  virtual void GetValuePoint(QELMathPoint2D& point, int flag) = 0;
  virtual void ResetValuePosition() = 0;
  virtual void ShowDualValue() = 0;
  virtual void HideDualValue() = 0;
  virtual void SetAngleSector(int sector) = 0;
  virtual void GetAngleSector(int& sector) = 0;
  // The tolerance of the main and dual values in one call; a rejected pair of modes
  // changes nothing (SetNumTolerance then answers 0).
  virtual void SetAlphaNumTolerance(QELUnicodeString first, QELUnicodeString second, int mainMode,
                                    int dualMode) = 0;
  virtual int SetNumTolerance(double upper, double lower, int mainMode, int dualMode) = 0;
  virtual void ClearTolerance() = 0;
  virtual HRESULT RecreateOnElements(QELAnnAnnotable** elements, int count, int build) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDimDimension, QELBaseUnknown);
