// The detail and quick-detail operators of a detail view: the profile sketch that
// bounds the enlarged part, the view that shows its callout, and the clipping of the
// detail's content.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELIView.h"
#include "QELMathDirection.h"
#include "QELMetaClass.h"

class QELDetail : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDetail() = default;
  ~QELDetail() override = default;

  // QELIDetail
  HRESULT SetSketch(const QELISketch_var& sketch);
  QELISketch_var GetSketch();
  QELIView_var GetCalloutView();
  // The normal of the sketch plane; the z axis without a sketch.
  QELMathDirection GetNormal();
  HRESULT SetClipping();
  HRESULT RemoveClipping();
  int IsUnclipped();
};

class QELQuickDetail : public QELDetail {
  QEL_DECLARE_CLASS
 public:
  QELQuickDetail() = default;
  ~QELQuickDetail() override = default;
};
