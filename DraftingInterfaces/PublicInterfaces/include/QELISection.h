// The section operator of a section view or section cut: its profile sketch, its
// section type, its unfolding and the view that shows its callout.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"

class QELISketch_var;
class QELISpecObject_var;
class QELMathDirection;
class QELMathPoint;
class QELMathTransformation;
class QELSafeArrayVariant;

QEL_DEFINE_IID(QELISection, "7F883CE2-FF0C-0000-0280-030BF0000000");

class QELISection : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISection, QELBaseUnknown)
  virtual HRESULT SetSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction) = 0;
  // For automation: x and y of every profile point; null when there is no profile.
  virtual QELSafeArrayVariant* GetProfileArray() = 0;
  // points is allocated for the caller, who frees it.
  virtual HRESULT GetProfile(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction) = 0;
  virtual QELISketch_var GetSketch() = 0;
  virtual HRESULT SetType(int type) = 0;
  virtual int GetType() = 0;
  virtual QELIView_var GetCalloutView() = 0;
  virtual QELListValQELBaseUnknown_var GetAsso3DList() = 0;
  virtual HRESULT AddAsso3D(const QELISpecObject_var& feature) = 0;
  // The caller owns the transformation it receives.
  virtual HRESULT GetUnfoldTransformation(const QELBaseUnknown_var& line, QELMathTransformation*& transformation) = 0;
};

QEL_DECLARE_HANDLE(QELISection, QELBaseUnknown);
