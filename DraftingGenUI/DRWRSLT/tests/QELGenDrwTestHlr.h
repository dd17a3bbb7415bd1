// Stands in for the generative view feature in the library's tests, until that feature
// is built: a feature of the test type "GenDrwTestHlr", a component of its view's
// "HlrViewattr", keeping its generated items and shapes as components in
// "GeneratedGeometry" and its product entries in "ProductList". It finds or makes
// product entries as the real feature does, and answers the generated items and shapes
// of QELIHlrView from "GeneratedGeometry"; its other operations do nothing.
#pragma once

#include "QELDrwFeatureExt.h"
#include "QELIProduct.h"
#include "QELListValQELBaseUnknown_var.h"

class QELDraftingBox2D;
class QELDraftingBox3D;
class QELEdge_var;
class QELFace;
class QELFace_var;
class QELIDrawItem_var;
class QELListValQELIDrawItem_var;
class QELMathTransformation;

class QELGenDrwTestHlr : public QELDrwFeatureExt {
  QEL_DECLARE_CLASS
 public:
  // The late type of the stand-in, and the test catalog that defines it.
  static const char* Type() { return "GenDrwTestHlr"; }
  static const char* Catalog() { return "GenDrwTestCatalog.feat"; }

  HRESULT Remove(QELISpecObject* child) override { return RemoveComponent(child); }

  // QELIDftGenProductList
  QELISpecObject_var FindOrCreateProductEntry(const QELIProduct_var& product);

  // QELIHlrView
  void SetBox2D(QELDraftingBox2D*) {}
  void SetBox3D(QELDraftingBox3D*) {}
  QELDraftingBox2D* GetBox2D() { return nullptr; }
  QELDraftingBox3D* GetBox3D() { return nullptr; }
  void AddDrawItem(const QELIDrawItem_var&) {}
  QELListValQELIDrawItem_var GetDrawItems();
  QELListValQELBaseUnknown_var GetDrawShapes();
  void InitSearch(int) {}
  QELListValQELIDrawItem_var SearchListDrawItemFromFBRep(QELBaseUnknown_var, QELBaseUnknown_var,
                                                         QELBaseUnknown_var);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELFace_var&, const QELIProduct_var&);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELEdge_var&, const QELIProduct_var&);
  HRESULT SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int,
                                         const QELIDrawItem_var&, QELFace*);
  void ResetCaches() {}
  void ClearGeneratedGeometry() {}
  void SetUpdateStatus(int) {}
  int GetUpdateStatus() { return 0; }
  QELISpecObject_var FindOrCreateTransfo(QELMathTransformation*);
};
