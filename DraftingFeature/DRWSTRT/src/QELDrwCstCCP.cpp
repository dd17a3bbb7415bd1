/*
 * A constraint's copy and paste extension that adds nothing of its own for the drawing container
 * format and hands every other format to the mechanical constraint's boundary extraction.
 */
#include "QELDrwCstCCP.h"

#include "QELICutAndPastable.h"
#include "QELIMechanicalCCP.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"
#include "TIE_QELIMechanicalCCP.h"

QEL_IMPLEMENT_CLASS(QELDrwCstCCP, QELMfCstCCP, DataExtension, "DraftingFeature", "ConstraintDRW")
QEL_TIE(QELICutAndPastable, QELDrwCstCCP, 6);
QEL_TIE(QELIMechanicalCCP, QELDrwCstCCP, 6);

int QELDrwCstCCP::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                  const QELListValQELBaseUnknown_var* optional,
                                  const QELFormat* format) {
  // Only the exact registered format takes this path, and it leaves the boundary untouched; a null
  // format goes to the base.
  if (format && format == QELFormat::GetRegisteredFormat("QELDrwCont")) return 1;
  return QELMfCstCCP::BoundaryExtract(boundary, optional, format);
}
