// Creates the thread representations of a view: a centre line with the thread's arc.
#pragma once

#include "QELDrwGenericFactory.h"
#include "QELIDrwThread.h"

class QELDrwThreadFactory : public QELDrwGenericFactory {
 public:
  QELDrwThreadFactory() = default;
  explicit QELDrwThreadFactory(const QELBaseUnknown_var& context) : QELDrwGenericFactory(context) {}
  ~QELDrwThreadFactory() override = default;

  QELISpecObject_var GetStartup() override;
  // The line adds itself to the view's dress-up as it is made: nothing to style or aggregate.
  HRESULT ApplyStyle(const QELISpecObject_var&) override { return S_OK; }
  HRESULT Aggregate(const QELISpecObject_var&) override { return S_OK; }

  // As a centre line, with the thread's quadrant (kept only in 0..4) and type.
  QELIDrwThread_var CreateDrwThread(const QELBaseUnknown_var& element,
                                    const QELBaseUnknown_var& direction, int quadrant,
                                    int threadType);
};
