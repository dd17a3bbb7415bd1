// A dimensional constraint of the mechanical modeler: what a drawing dimension may
// stand for. Its operations are named by the constraint's implementation; the drawing
// code only compares constraints by identity.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIDimCst, "5D0C2B31-7E64-4A9F-8B12-3C4E5F6A7B81");

class QELIDimCst : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDimCst, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELIDimCst, QELBaseUnknown);
