// Creates dress-up arrows in a view: a line from a bottom point to a head point, each
// end optionally attached to a drawing element through an associative position, so
// that the arrow follows it.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwArrow.h"

class QELDrwArrowFactory : public QELDrwGenericFactory {
 public:
  QELDrwArrowFactory() = default;
  explicit QELDrwArrowFactory(const QELBaseUnknown_var& context);

  // Empty when the context's document has no arrow start-up.
  QELISpecObject_var GetStartup() override;
  HRESULT ApplyStyle(const QELISpecObject_var& instance) override;
  // Into the arrows of the context view's dress-up; success in every case.
  HRESULT Aggregate(const QELISpecObject_var& instance) override;

  // bottom and head: two reals (x, y) in view coordinates; an element (may be null) the
  // end is attached to. An end whose attachment cannot be made stays at its point.
  virtual QELIDrwArrow_var CreateDrwArrow(int style, const double* bottom,
                                          QELBaseUnknown* bottomElement, const double* head,
                                          QELBaseUnknown* headElement);
};
