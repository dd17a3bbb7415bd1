// Taking part in a move: what a move command moves when the user moves this object,
// and the move itself. An object that stands for another (a connector, a path object)
// names what really moves.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

class QELMathTransformation;

QEL_DEFINE_IID(QELIMove, "82036A2E-7063-4429-A125-1CE3ED0C38BC");

class QELIMove : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIMove, QELBaseUnknown)
  virtual void Move(const QELMathTransformation& transformation) = 0;
  // A new list of the objects the move acts on.
  virtual QELListValQELBaseUnknown_var ListMovedObjects() = 0;
};

QEL_DECLARE_HANDLE(QELIMove, QELBaseUnknown);
