/*
 * Dimension defaults run the shared QELDrwDefault steps in both directions and then Clear the
 * resulting copy. Clear detaches the copy's early-spec instance link and drops its Elder entity
 * attribute.
 */
#include "QELDrwDefaultForDim.h"

#include "QELIDrwDefault.h"
#include "QELIEarlySpec.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "StyleParameterSet.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultForDim, QELDrwDefault, DataExtension, "DraftingFeature",
                    "DrwDimension")

QEL_TIE(QELIDrwDefault, QELDrwDefaultForDim, 6);

void QELDrwDefaultForDim::Clear(const QELISpecObject_var& dimension) {
  QELISpecAttrAccess_var access(dimension);
  // Null dimensions and those without attribute access are left alone.
  if (!access) return;
  QELISpecAttrKey_var key(access->GetAttrKey("DimensionEarly"), QELAdopt);
  QELISpecObject_var early(
      key && access->HasValue(key, 0) ? access->GetSpecObject(key, 0) : nullptr, QELAdopt);
  QELIEarlySpec_var light(early);
  // The instance link is cleared only when the early spec exists and accepts DimInst as its
  // current attribute; the JeleDimElder value is dropped in any case.
  if (light && SUCCEEDED(light->SetCurrentAttribute("DimInst")))
    light->SetSpecObject(nullptr, TheDimensionInstanceParameters.Constraint.index);
  UnsetAttribute(dimension, "JeleDimElder");
}

QELISpecObject_var QELDrwDefaultForDim::TransfertDefaultValue(QELUnicodeString subKind,
                                                              QELIContainer_var container) {
  QELISpecObject_var copy = QELDrwDefault::TransfertDefaultValue(subKind, container);
  Clear(copy);
  return copy;
}

// The stored copy is cleared itself: a lookup by key would miss the kinds it does not
// know and could find another default of the key.
void QELDrwDefaultForDim::SetAsDefaultFeature(const char* context) {
  Clear(StoreAsDefault(context));
}
