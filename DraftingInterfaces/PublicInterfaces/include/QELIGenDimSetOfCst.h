// A set of 3D constraints highlighted while the user chooses which constraints become
// dimensions; the set tells the visualisation about every change.
#pragma once

#include "QELInterface.h"

class QELIDimCst_var;

QEL_DEFINE_IID(QELIGenDimSetOfCst, "2174AF60-3042-11D3-8846-0008C7B24949");

class QELIGenDimSetOfCst : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenDimSetOfCst, QELBaseUnknown)
  virtual void AddConstraint(QELIDimCst_var constraint) = 0;
  virtual void RemoveConstraint(QELIDimCst_var constraint) = 0;
  virtual void RemoveAllConstraints() = 0;
};

QEL_DECLARE_HANDLE(QELIGenDimSetOfCst, QELBaseUnknown);
