// The generative view feature of a view: it holds the result of hidden-line removal
// and finds the generated items that come from given 3D elements.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

class QELDraftingBox2D;
class QELDraftingBox3D;
class QELEdge_var;
class QELFace;
class QELFace_var;
class QELIDrawItem_var;
class QELIProduct_var;
class QELISpecObject_var;
class QELListValQELIDrawItem_var;
class QELMathTransformation;

QEL_DEFINE_IID(QELIHlrView, "7F883C94-B6C4-0000-0280-030BF0000000");

class QELIHlrView : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIHlrView, QELBaseUnknown)
  // The feature takes the box (null: nothing changes) and deletes the one it had.
  virtual void SetBox2D(QELDraftingBox2D* box) = 0;
  virtual void SetBox3D(QELDraftingBox3D* box) = 0;
  // Computed when absent; the feature keeps them.
  virtual QELDraftingBox2D* GetBox2D() = 0;
  virtual QELDraftingBox3D* GetBox3D() = 0;
  virtual void AddDrawItem(const QELIDrawItem_var& item) = 0;
  virtual QELListValQELIDrawItem_var GetDrawItems() = 0;
  virtual QELListValQELBaseUnknown_var GetDrawShapes() = 0;
  // Builds the table of items by provenance that the searches below read.
  virtual void InitSearch(int force) = 0;
  virtual QELListValQELIDrawItem_var SearchListDrawItemFromFBRep(QELBaseUnknown_var element,
                                                                 QELBaseUnknown_var unused,
                                                                 QELBaseUnknown_var context) = 0;
  // product empty: items of every product.
  virtual QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELFace_var& face,
                                                                const QELIProduct_var& product) = 0;
  virtual QELListValQELIDrawItem_var SearchListDrawItemFromFace(const QELEdge_var& edge,
                                                                const QELIProduct_var& product) = 0;
  // lists: a new list (with a face) or a new array of one list per provenance face of
  // the item (without); the caller owns it. unused is not read.
  virtual HRESULT SearchListDrawItemFromDrawItem(QELListValQELIDrawItem_var** lists, int unused,
                                                 const QELIDrawItem_var& item, QELFace* face) = 0;
  virtual void ResetCaches() = 0;
  virtual void ClearGeneratedGeometry() = 0;
  // 1 marks a failed build, 0 a successful one; other values change nothing.
  virtual void SetUpdateStatus(int status) = 0;
  virtual int GetUpdateStatus() = 0;
  virtual QELISpecObject_var FindOrCreateTransfo(QELMathTransformation* transformation) = 0;
};

QEL_DECLARE_HANDLE(QELIHlrView, QELBaseUnknown);
