// Creates the centre lines of a view: the cross on the centre of the circle a picked element
// stands for, turned by a direction element.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwCenterLine.h"

class QELDrwCenterLineFactory : public QELDrwGenericFactory {
 public:
  QELDrwCenterLineFactory() = default;
  explicit QELDrwCenterLineFactory(const QELBaseUnknown_var& context)
      : QELDrwGenericFactory(context) {}
  ~QELDrwCenterLineFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // The line adds itself to the view's dress-up as it is made: nothing to style or aggregate.
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  HRESULT Aggregate(const QELISpecObject_var&) override { return S_OK; }

  // A centre line on the element, turned by the direction element (may be empty; one
  // that does not resolve is taken as it is). Empty, making nothing, when the element
  // does not resolve, the context is no view or the line's geometry fails.
  QELIDrwCenterLine_var CreateDrwCenterLine(const QELBaseUnknown_var& element,
                                            const QELBaseUnknown_var& direction);
};
