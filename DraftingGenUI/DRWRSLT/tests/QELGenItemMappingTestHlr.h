// Stands in for the generative view feature in the mapping-table tests, until that
// feature is built: a feature of the late type "HlrViewFeat" (its start-up served
// through the test super type "GenItemMappingTestHlr"), under its view's "HlrViewattr",
// keeping its generated items as components of "GeneratedGeometry" and the mapping
// table in "GMETable". It answers GetDrawItems, SearchListDrawItemFromFace (the items
// whose provenance faces hold the face, of one product when one is given) and removes
// a generated item as the real feature does: under "DRW4_OVER" it first sends the
// item's QELDeleteUser.
#pragma once

#include "QELIProduct.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELSpecObjectExt.h"

class QELDraftingBox2D;
class QELDraftingBox3D;
class QELEdge_var;
class QELFace;
class QELFace_var;
class QELIDrawItem_var;
class QELListValQELIDrawItem_var;
class QELMathTransformation;

class QELGenItemMappingTestHlr : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  static const char* Catalog() { return "GenItemMappingTestCatalog.feat"; }

  HRESULT Remove(QELISpecObject* child) override;

  // QELIHlrView
  void SetBox2D(QELDraftingBox2D*) {}
  void SetBox3D(QELDraftingBox3D*) {}
  QELDraftingBox2D* GetBox2D() { return nullptr; }
  QELDraftingBox3D* GetBox3D() { return nullptr; }
  void AddDrawItem(const QELIDrawItem_var&) {}
  QELListValQELIDrawItem_var GetDrawItems();
  QELListValQELBaseUnknown_var GetDrawShapes() { return {}; }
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
  QELISpecObject_var FindOrCreateTransfo(QELMathTransformation*) { return {}; }
};
