// QELIMove of a path object: what a move of a picked element reached through a path
// moves is the path object itself, never the element, which its detail shares with
// every other instance.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"

class QELMathTransformation;

class QELPathMove : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Moves nothing: the element keeps its place in its detail.
  void Move(const QELMathTransformation& transformation);
  // A new list holding the path object alone.
  QELListValQELBaseUnknown_var ListMovedObjects();
};
