// The operations of a generated item for test stand-ins that answer QELIDrawItem:
// every one answers "not implemented" or nothing; a stand-in defines again the ones
// its test reads (the tie calls the stand-in's own first).
#pragma once

#include "QELBaseUnknown.h"
#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELListPtr.h"
#include "QELMathBox2D.h"
#include "QELPCurve_var.h"
#include "QELTopologyHandles.h"

class QELCurve;
class QELFace;
class QELGeoFactory;

struct DrwTestDrawItemOps {
  HRESULT Slot00() { return E_NOTIMPL; }
  HRESULT SetProvFaces(QELListPtr<QELFace>) { return E_NOTIMPL; }
  HRESULT Slot02() { return E_NOTIMPL; }
  HRESULT SetProduct(QELIProduct_var) { return E_NOTIMPL; }
  HRESULT Slot04() { return E_NOTIMPL; }
  HRESULT SetSectionData(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT SetGeom(QELPCurve_var) { return E_NOTIMPL; }
  HRESULT Slot07() { return E_NOTIMPL; }
  HRESULT SetTransfo(QELISpecObject_var) { return E_NOTIMPL; }
  QELCurve* GetGeom() { return nullptr; }
  HRESULT Slot10() { return E_NOTIMPL; }
  QELListPtr<QELFace> GetProvFaces() { return {}; }
  HRESULT Slot12() { return E_NOTIMPL; }
  QELBaseUnknown_var GetProduct() { return {}; }
  QELBody_var GetBody() { return {}; }
  QELISpecObject_var GetSectionData() { return {}; }
  QELMathBox2D GetBox2D() { return {}; }
  HRESULT Slot17() { return E_NOTIMPL; }
  HRESULT Slot18() { return E_NOTIMPL; }
  HRESULT InitProvFaces(QELGeoFactory*) { return E_NOTIMPL; }
  HRESULT Slot20() { return E_NOTIMPL; }
  HRESULT Slot21() { return E_NOTIMPL; }
};
