/*
 * Makes a move of an element picked through a path act on the path object alone, leaving the
 * shared element in place.
 */
#include "QELPathMove.h"

#include "QELIMove.h"
#include "QELTie.h"
#include "TIE_QELIMove.h"

QEL_IMPLEMENT_CLASS(QELPathMove, QELBaseUnknown, DataExtension, "DraftingFeature", "QELPathObject")
QEL_TIE(QELIMove, QELPathMove, 5);

void QELPathMove::Move(const QELMathTransformation&) {}

QELListValQELBaseUnknown_var QELPathMove::ListMovedObjects() {
  QELListValQELBaseUnknown_var moved;
  // The list stays empty when the extension has no object.
  if (QELBaseUnknown* pathObject = GetImpl()) moved.Append(QELBaseUnknown_var(pathObject));
  return moved;
}
