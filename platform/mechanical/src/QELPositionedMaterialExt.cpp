/*
 * Implements the positioned material's data extension, tied to QELIPositionedMaterial. GetMaterial
 * reads the "Material" feature of the extended feature and returns E_FAIL when that value is null.
 */
#include "QELPositionedMaterialExt.h"

#include "QELIPositionedMaterial.h"
#include "QELMechAttributes.h"
#include "TIE_QELIPositionedMaterial.h"

QEL_IMPLEMENT_CLASS(QELPositionedMaterialExt, QELBaseUnknown, DataExtension, "MechanicalModeler",
                    "PositionedMaterial")

QEL_TIE(QELIPositionedMaterial, QELPositionedMaterialExt, 6);

HRESULT QELPositionedMaterialExt::GetMaterial(QELBaseUnknown_var& material) {
  material = QELMechAttributes::Feature(QELMechAttributes::FeatureOf(this), "Material", 1);
  return material ? S_OK : E_FAIL;
}
