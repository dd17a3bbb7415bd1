// A generated item of a generative view with its 3D provenance: faces, body,
// product, section data, its geometry, its edge type and the transformation applied
// to it.
#pragma once

#include "QELIProduct.h"
#include "QELInterface.h"
#include "QELListPtr.h"
#include "QELPCurve_var.h"

class QELBody_var;
class QELEdge;
class QELFace;
class QELGeoFactory;
class QELMathBox2D;
class QELMathTransformation;
class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrawItem, "7F8838FD-A68A-0000-0280-030BF0000000");

class QELIDrawItem : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawItem, QELBaseUnknown)
  // The edge type from the text's first letter: 'v' visible, 'c', 'h' hidden, 's',
  // 'z', or 'r' (no type; clears the marks too). Any other letter changes nothing.
  virtual HRESULT SetEdgeType(const char* type) = 0;
  virtual HRESULT SetProvFaces(QELListPtr<QELFace> faces) = 0;
  // Edges are found again by InitProvFaces only; this records nothing.
  virtual HRESULT SetProvEdges(QELListPtr<QELEdge> edges) = 0;
  virtual HRESULT SetProduct(QELIProduct_var product) = 0;
  virtual HRESULT SetBody(QELBody_var body) = 0;
  // An empty handle is ignored.
  virtual HRESULT SetSectionData(QELISpecObject_var sectionData) = 0;
  virtual HRESULT SetGeom(QELPCurve_var curve) = 0;
  // Marks the item (a fillet edge), keeping the types 'v', 'c', 'h' and 's'.
  virtual int SetMarked() = 0;
  virtual HRESULT SetTransfo(QELISpecObject_var transfo) = 0;
  // The item's curve in the view plane, without a reference added; null when none.
  virtual QELPCurve* GetGeom() = 0;
  virtual char GetEdgeType() = 0;
  virtual QELListPtr<QELFace> GetProvFaces() = 0;
  // Always null: the item keeps no list of its own to hand out.
  virtual QELListPtr<QELEdge>* GetProvEdges() = 0;
  // The product the item was generated from; empty when none.
  virtual QELIProduct_var GetProduct() = 0;
  virtual QELBody_var GetBody() = 0;
  // Empty for an item that is not a section result.
  virtual QELISpecObject_var GetSectionData() = 0;
  // The box of the item's whole curve in view coordinates; empty when it has no curve.
  virtual QELMathBox2D GetBox2D() = 0;
  // 2 line, 3 circle, 5 ellipse, 4 spline, 0 other or no curve.
  virtual int GetCurveType() = 0;
  virtual int IsMarked() = 0;
  // Finds the faces and edges again from their persistent tags after a reload: 1
  // when the item already holds faces, E_INVALIDARG for a null factory.
  virtual HRESULT InitProvFaces(QELGeoFactory* factory) = 0;
  // Forgets the provenance so that the next faces are recorded from the start again.
  virtual HRESULT ResetProvenance() = 0;
  // The transformation of the item's transformation entry, owned by the entry; null
  // when it has none.
  virtual QELMathTransformation* GetTransfo() = 0;
};

QEL_DECLARE_HANDLE(QELIDrawItem, QELBaseUnknown);
