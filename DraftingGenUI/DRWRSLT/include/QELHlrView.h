// The generative view feature of a view ("HlrViewFeat"): rebuilds the view's generated
// items and shapes through the feature's result, keeps them in "GeneratedGeometry"
// with the transformation and product entries they refer to, and answers the queries
// of the annotations on them: the lists of items and shapes, the 2D and 3D boxes, and
// a table from 3D cells to the items made from them. Everything but the attributes is
// a cache rebuilt on demand.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "QELIProduct.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathTransformation.h"
#include "QELSpecObjectExt.h"

class QELDraftingBox2D;
class QELDraftingBox3D;
class QELDrawEdgeProv;
class QELEdge_var;
class QELFace;
class QELFace_var;
class QELIView_var;
template <class T>
class QELHashTable;

class QELHlrView : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  QELHlrView();
  ~QELHlrView() override;

  // QELISpecObject: an update without domain is the update over no domain.
  void Update() override;
  // Rebuilds the feature unless it is up to date; errors are traced and passed on. While
  // the view's part cannot be found nothing is rebuilt: the feature keeps its items and
  // is marked failed with the missing file.
  int Update(QELBaseUnknown* domain) override;
  int BuildFeature() override { return Build(); }
  // 1 without father; 0 otherwise, a failed generation marking "UpdateStatus".
  int Build();
  int IsUpToDate() override { return IsUpToDate(nullptr); }
  int IsUpToDate(QELBaseUnknown* domain);
  HRESULT Remove(QELISpecObject* child) override;

  // LifeCycleObject
  void remove(int mode);

  // QELIDftGenProductList
  QELISpecObject_var FindOrCreateProductEntry(const QELIProduct_var& product);

  // QELIHlrView
  void SetBox2D(QELDraftingBox2D* box);
  void SetBox3D(QELDraftingBox3D* box);
  QELDraftingBox2D* GetBox2D();
  QELDraftingBox3D* GetBox3D();
  void AddDrawItem(const QELIDrawItem_var& item);
  QELListValQELIDrawItem_var GetDrawItems();
  QELListValQELBaseUnknown_var GetDrawShapes();
  void InitSearch(int force);
  QELListValQELIDrawItem_var SearchListDrawItemFromFBRep(QELBaseUnknown_var element,
                                                         QELBaseUnknown_var unused,
                                                         QELBaseUnknown_var context);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELFace_var& face,
                                                        const QELIProduct_var& product);
  QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELEdge_var& edge,
                                                        const QELIProduct_var& product);
  HRESULT SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int unused,
                                         const QELIDrawItem_var& item, QELFace* face);
  void ResetCaches();
  void ClearGeneratedGeometry();
  void SetUpdateStatus(int status);
  int GetUpdateStatus();
  // Why the last generation in this session failed (the error's message); empty after
  // a generation that did not fail.
  const std::string& GetFailure() const { return _failure; }
  QELISpecObject_var FindOrCreateTransfo(QELMathTransformation* transformation);

  // The first step of Build: the plane of the view's projection or section driver goes
  // into the view's generation spec (a section's wins). Also run before a generation is
  // prepared outside the build (views updated side by side).
  static void RefreshProjectionPlane(const QELIView_var& view);

 private:
  using SearchTable = QELHashTable<QELDrawEdgeProv>;

  QELIView_var View();
  // The steps of Build.
  void EmptyResult();
  void EmptyList(const char* attribute);
  void Generate(const QELIView_var& view);
  void MarkFailed(const QELIView_var& view);
  // The step of Update before any other: true when the view's part cannot be found.
  bool KeepWhilePartMissing();
  QELISpecObject_var MappingTable();
  // The steps of IsUpToDate.
  bool StampIsCurrent(const QELIView_var& view);
  bool PatternsAreCurrent();

  // The search table.
  void DeleteSearchTable();
  void InitProvFaces();
  void AddItemToSearch(const QELIDrawItem_var& item);
  void RemoveItemFromSearch(const QELIDrawItem_var& item);
  void AddToSearch(QELBaseUnknown* cell, const QELIDrawItem_var& item);
  QELListValQELIDrawItem_var Search(QELBaseUnknown* cell, const QELIProduct_var& product);
  void AppendNew(QELListValQELIDrawItem_var& found, QELBaseUnknown* cell);

  void ComputeBox2D();
  void ComputeBox3D();

  QELListValQELIDrawItem_var _items;
  QELListValQELBaseUnknown_var _shapes;
  std::unique_ptr<QELDraftingBox2D> _box2D;
  std::unique_ptr<QELDraftingBox3D> _box3D;
  std::unique_ptr<SearchTable> _table;
  // The entries found or made since the last reset, with what they stand for.
  std::vector<std::pair<QELMathTransformation, QELISpecObject_var>> _transformations;
  std::vector<std::pair<QELIProduct_var, QELISpecObject_var>> _products;
  int _updating = 0;
  std::string _failure;
};
