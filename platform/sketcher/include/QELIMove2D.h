// A 2D element that can be moved, turned or scaled by a plane transformation, and
// that names the elements which move with it.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathTransformation2D.h"

QEL_DEFINE_IID(QELIMove2D, "3D9B27C4-5E81-4A6F-B0C3-71E2A4D85F19");

class QELIMove2D : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMove2D, QELBaseUnknown)
  virtual HRESULT ApplyTransformation(const QELMathTransformation2D& transformation) = 0;
  virtual QELListValQELBaseUnknown_var ListDependentElements() = 0;
};

QEL_DECLARE_HANDLE(QELIMove2D, QELBaseUnknown);
