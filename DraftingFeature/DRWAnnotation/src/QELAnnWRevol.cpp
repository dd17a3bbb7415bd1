/*
 * General surface-of-revolution wire that only reports its 3D revolution type.
 */
#include "QELAnnWRevol.h"

QELAnnWRevol::~QELAnnWRevol() = default;

HRESULT QELAnnWRevol::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  type = QELAnnType3D;
  surfType = QELAnnSurfRevolution;
  return S_OK;
}
