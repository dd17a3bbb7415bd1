// The result of a view: makes sure the view has its generative view feature (made and
// attached on first use, with its generated-item mapping table under "DRW4_OVER") and
// hands every request on to that feature's own result, which computes the view.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"

class QELDrwResult : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwResult();
  ~QELDrwResult() override;
  QELDrwResult(const QELDrwResult&) = delete;
  QELDrwResult& operator=(const QELDrwResult&) = delete;

  // QELIDrwResult
  QELBaseUnknown_var Build();
  // The generative feature's answers; empty and false for a view without one.
  QELBaseUnknown_var GetResult();
  bool HasGeneratedGeometry();
  void SetBuildFlag() { _buildFlag = 1; }

  // The view's generative feature, made and attached as Build makes it when the view
  // has none yet; empty when it cannot be made.
  static QELISpecObject_var GeneratedOrAttached(QELBaseUnknown* view);

 private:
  // The view's generative feature; empty when it has none yet.
  QELISpecObject_var Generated();
  // Makes the generative feature in the view's container and hangs it under the view.
  QELISpecObject_var Attach();
  static QELISpecObject_var GeneratedOf(QELBaseUnknown* view);
  static QELISpecObject_var AttachTo(QELBaseUnknown* view);

  int _buildFlag = 0;
};
