// Stands in for the generative view feature in the library's tests, until that feature
// is built: a feature of the late type "HlrViewFeat" (its start-up, from the test
// catalog, served through the test super type "GenDrwTestHlr"), a component of its
// view's "HlrViewattr". Like the real feature it keeps its generated items and shapes
// as components of "GeneratedGeometry", its transformation and product entries in
// "TransfoList" and "ProductList" (made through its element factory), and its mapping
// table in "GMETable". It answers QELIHlrView (items registered with AddDrawItem,
// the item and shape lists, the search of items by provenance face), finds or makes
// product entries, removes a generated item as the real feature does (under
// "DRW4_OVER" it first sends the item's QELDeleteUser), and answers QELIDrwResult as
// the feature's result: a build counts itself and answers the feature.
#pragma once

#include "QELIProduct.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELSpecObjectExt.h"

class QELDraftingBox2D;
class QELDraftingBox3D;
class QELEdge_var;
class QELFace;
class QELFace_var;
class QELIDrawItem_var;
class QELMathTransformation;

class QELGenDrwTestHlr : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  // The late type of the stand-in, and the test catalog that defines it.
  static const char* Type() { return "HlrViewFeat"; }
  static const char* Catalog() { return "GenDrwTestCatalog.feat"; }
  // The stand-in serving the feature; null for anything else.
  static QELGenDrwTestHlr* Of(const QELBaseUnknown_var& feature);

  // What the tests observe of the generation: the items given to AddDrawItem, in
  // order, and the number of builds asked of the feature.
  const QELListValQELIDrawItem_var& Registered() const { return _registered; }
  int Builds() const { return _builds; }

  HRESULT Remove(QELISpecObject* child) override;

  // QELIDftGenProductList
  QELISpecObject_var FindOrCreateProductEntry(const QELIProduct_var& product);

  // QELIDrwResult
  QELBaseUnknown_var Build();
  QELBaseUnknown_var GetResult() { return QELBaseUnknown_var(GetImpl()); }
  bool HasGeneratedGeometry() { return ListSize("GeneratedGeometry") > 0; }
  void SetBuildFlag() {}

  // QELIHlrView
  void SetBox2D(QELDraftingBox2D*) {}
  void SetBox3D(QELDraftingBox3D*) {}
  QELDraftingBox2D* GetBox2D() { return nullptr; }
  QELDraftingBox3D* GetBox3D() { return nullptr; }
  void AddDrawItem(const QELIDrawItem_var& item);
  QELListValQELIDrawItem_var GetDrawItems();
  QELListValQELBaseUnknown_var GetDrawShapes();
  void InitSearch(int) {}
  QELListValQELIDrawItem_var SearchListDrawItemFromFBRep(QELBaseUnknown_var, QELBaseUnknown_var,
                                                         QELBaseUnknown_var);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELFace_var& face,
                                                        const QELIProduct_var& product);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELEdge_var&, const QELIProduct_var&);
  HRESULT SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int,
                                         const QELIDrawItem_var&, QELFace*);
  void ResetCaches() {}
  void ClearGeneratedGeometry();
  void SetUpdateStatus(int) {}
  int GetUpdateStatus() { return 0; }
  QELISpecObject_var FindOrCreateTransfo(QELMathTransformation* transformation);

 private:
  QELListValQELIDrawItem_var _registered;
  int _builds = 0;
};
