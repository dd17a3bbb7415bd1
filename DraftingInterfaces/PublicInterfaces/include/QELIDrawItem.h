// A generated item of a generative view with its 3D provenance: faces, body,
// product, section data, its geometry and the transformation applied to it.
#pragma once

#include "QELIProduct.h"
#include "QELInterface.h"
#include "QELListPtr.h"
#include "QELPCurve_var.h"

class QELBody_var;
class QELCurve;
class QELFace;
class QELGeoFactory;
class QELMathBox2D;
class QELISpecObject_var;

QEL_DEFINE_IID(QELIDrawItem, "7F8838FD-A68A-0000-0280-030BF0000000");

class QELIDrawItem : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrawItem, QELBaseUnknown)
  // Operations named by the generated item's implementation; until then they keep their slots.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT SetProvFaces(QELListPtr<QELFace> faces) = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT SetProduct(QELIProduct_var product) = 0;
  virtual HRESULT Slot04() = 0;
  // An empty handle is ignored.
  virtual HRESULT SetSectionData(QELISpecObject_var sectionData) = 0;
  virtual HRESULT SetGeom(QELPCurve_var curve) = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT SetTransfo(QELISpecObject_var transfo) = 0;
  virtual QELCurve* GetGeom() = 0;
  virtual HRESULT Slot10() = 0;
  virtual QELListPtr<QELFace> GetProvFaces() = 0;
  virtual HRESULT Slot12() = 0;
  // The product the item was generated from (a product feature); empty when none.
  virtual QELBaseUnknown_var GetProduct() = 0;
  virtual QELBody_var GetBody() = 0;
  // Empty for an item that is not a section result.
  virtual QELISpecObject_var GetSectionData() = 0;
  // The box of the item's curve in view coordinates; empty when it has no curve.
  virtual QELMathBox2D GetBox2D() = 0;
  virtual HRESULT Slot17() = 0;
  virtual HRESULT Slot18() = 0;
  // Finds the faces again from their persistent tags after a reload.
  virtual HRESULT InitProvFaces(QELGeoFactory* factory) = 0;
  virtual HRESULT Slot20() = 0;
  virtual HRESULT Slot21() = 0;
};

QEL_DECLARE_HANDLE(QELIDrawItem, QELBaseUnknown);
