// The sketcher's view of a 2D detail feature ("DrwDetail"): a detail answers
// QELI2DDetail; an instance of one, whose "Detail" holds the detail it places, answers
// QELI2DDitto with that detail and its placement.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELSpecObject;

// Code extension of "DrwDetail"; the placement lives in the instance's "Placement".
class QELDrwDetailDitto : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELI2DDitto
  HRESULT GetDetail(const IID& iid, void** out);
  // Six coefficients: the linear part a, b, c, d, then the translation.
  HRESULT SetTransformation(const double* coefficients);
  HRESULT GetTransformation(double* coefficients);

  // The detail an instance places; null for a detail that places nothing.
  static QELSpecObject* PlacedDetail(QELSpecObject* feature);
  static bool IsInstance(const QELBaseUnknown* object);
  static bool IsDefinition(const QELBaseUnknown* object);
};
