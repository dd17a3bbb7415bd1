/*
 * Implements the part document container's extension for QELIPrtContainer. GetPart scans the
 * container's members in order and returns the first instance, not a startup, of the part startup
 * type. It gives an empty handle when none exists or the object is no container.
 */
#include "QELPrtContainerExt.h"

#include "QELContainer.h"
#include "QELIPrtContainer.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"
#include "TIE_QELIPrtContainer.h"

QEL_IMPLEMENT_CLASS(QELPrtContainerExt, QELBaseUnknown, DataExtension, "MechanicalModeler", "QELPrtCont")

QEL_TIE(QELIPrtContainer, QELPrtContainerExt, 6);

QELISpecObject_var QELPrtContainerExt::GetPart() {
  QELContainer* container = QELContainer::FromObject(GetImpl());
  if (!container) return {};
  for (QELBaseUnknown* member : container->Members()) {
    QELSpecObject* feature = QELSpecObject::FromObject(member);
    if (feature && !feature->IsStartUp() && feature->Type() == QELPartFeatureDocument::PartStartUp)
      return QELISpecObject_var(member);
  }
  return {};
}
