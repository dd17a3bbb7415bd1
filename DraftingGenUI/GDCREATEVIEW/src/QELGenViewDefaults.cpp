/*
 * Asks a drawing, through its feature container's default container, whether a default view exists
 * in the "Sheet" context; the answer decides whether new views take the sheet's scale.
 */
#include "QELGenViewDefaults.h"

#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDefaultContainer.h"
#include "QELISpecObject.h"

int QELGenViewDefaultViewState(QELIDrawing* drawing) {
  QELISpecObject_var feature(drawing);
  QELIContainer_var container(feature ? feature->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwAccessContainer_var access(container);
  void* out = nullptr;
  // A missing container at any step ends in -1.
  if (!access || FAILED(access->GetDefaultContainer(IID_QELIDrwDefaultContainer, &out)) || !out)
    return -1;
  QELIDrwDefaultContainer_var defaults(static_cast<QELIDrwDefaultContainer*>(out), QELAdopt);
  return defaults->GetDefaultFeature("View", "Sheet", QELUnicodeString()) ? 1 : 0;
}
