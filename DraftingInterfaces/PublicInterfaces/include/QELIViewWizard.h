// Answered by a sheet: starts the view creation wizard.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIViewWizard, "866CF202-ACCF-0000-0280-030BF0000000");

class QELIViewWizard : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIViewWizard, QELBaseUnknown)
  virtual HRESULT LaunchWizardJob() = 0;
  virtual HRESULT StartWizardJob() = 0;
};

QEL_DECLARE_HANDLE(QELIViewWizard, QELBaseUnknown);
