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

class QELEdge;
class QELFace;
class QELMathTransformation;
class QELGeoFactory;

struct DrwTestDrawItemOps {
  HRESULT SetEdgeType(const char*) { return E_NOTIMPL; }
  HRESULT SetProvFaces(QELListPtr<QELFace>) { return E_NOTIMPL; }
  HRESULT SetProvEdges(QELListPtr<QELEdge>) { return E_NOTIMPL; }
  HRESULT SetProduct(QELIProduct_var) { return E_NOTIMPL; }
  HRESULT SetBody(QELBody_var) { return E_NOTIMPL; }
  HRESULT SetSectionData(QELISpecObject_var) { return E_NOTIMPL; }
  HRESULT SetGeom(QELPCurve_var) { return E_NOTIMPL; }
  int SetMarked() { return 0; }
  HRESULT SetTransfo(QELISpecObject_var) { return E_NOTIMPL; }
  QELPCurve* GetGeom() { return nullptr; }
  char GetEdgeType() { return 'r'; }
  QELListPtr<QELFace> GetProvFaces() { return {}; }
  QELListPtr<QELEdge>* GetProvEdges() { return nullptr; }
  QELIProduct_var GetProduct() { return {}; }
  QELBody_var GetBody() { return {}; }
  QELISpecObject_var GetSectionData() { return {}; }
  QELMathBox2D GetBox2D() { return {}; }
  int GetCurveType() { return 0; }
  int IsMarked() { return 0; }
  HRESULT InitProvFaces(QELGeoFactory*) { return E_NOTIMPL; }
  HRESULT ResetProvenance() { return E_NOTIMPL; }
  QELMathTransformation* GetTransfo() { return nullptr; }
};
