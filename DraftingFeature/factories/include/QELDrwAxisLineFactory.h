// Creates the axis lines of a view: on the face a picked element stands for, or between
// two picked elements.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwAxisLine.h"

class QELDrwAxisLineFactory : public QELDrwGenericFactory {
 public:
  QELDrwAxisLineFactory() = default;
  explicit QELDrwAxisLineFactory(const QELBaseUnknown_var& context)
      : QELDrwGenericFactory(context) {}
  ~QELDrwAxisLineFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // The line adds itself to the view's dress-up as it is made: nothing to style or aggregate.
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  HRESULT Aggregate(const QELISpecObject_var&) override { return S_OK; }

  // An axis line on the first element, and between it and the second when the second
  // resolves (it is ignored otherwise). Empty, making nothing, when the first element
  // does not resolve.
  QELIDrwAxisLine_var CreateDrwAxisLine(const QELBaseUnknown_var& first,
                                        const QELBaseUnknown_var& second);
};
