// The section operator of a section view or section cut: a profile polyline in a
// sketch, the side it looks towards, its type, its unfolding, and the plane the view
// is generated on.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathTransformation.h"
#include "QELMetaClass.h"

class QELSafeArrayVariant;

class QELSection : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELSection() = default;
  ~QELSection() override = default;

  // QELISection
  HRESULT SetSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction);
  // The platform offers no automation array yet: always null; ProfileValues has the reals.
  QELSafeArrayVariant* GetProfileArray();
  HRESULT GetProfile(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction);
  QELISketch_var GetSketch();
  HRESULT SetType(int type);
  int GetType();
  QELIView_var GetCalloutView();
  QELListValQELBaseUnknown_var GetAsso3DList();
  HRESULT AddAsso3D(const QELISpecObject_var& feature);
  HRESULT GetUnfoldTransformation(const QELBaseUnknown_var& line, QELMathTransformation*& transformation);

  // QELIDrwProjectionDriver
  QELMathPlane GetProjectionPlane();

  // x and y of the first line's start, then of each line's end; empty without a
  // sketch or when a line's end points cannot be read.
  std::vector<double> ProfileValues();
};
