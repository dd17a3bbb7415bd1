// The build of a feature: computes, now, what the feature derives from its inputs.
// Answered by the feature extensions that have a build of their own (the feature
// modeler's update runs the same build only when the feature is out of date).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIBuild, "3E9B0D27-5C41-4A8F-8E16-7B2F0C94D1A5");

class QELIBuild : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIBuild, QELBaseUnknown)
  // 0 when built; the feature's own code otherwise.
  virtual int Build() = 0;
};

QEL_DECLARE_HANDLE(QELIBuild, QELBaseUnknown);
