/*
 * Hands the generative view feature's generated items that were made from one face or one edge of
 * the model to a caller, as a new platform list. GetGeneratedItems checks the cell, has the view
 * build its search table if none exists, and searches it for that cell, optionally keeping only
 * one product's items. ListOf then wraps each answer in the requested interface.
 */
#include "QELHlrViewGeomAccessExt.h"

#include "QELIDftGenGeomAccess.h"
#include "QELIHlrView.h"
#include "QELIProduct.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIDftGenGeomAccess.h"

QEL_IMPLEMENT_CLASS(QELHlrViewGeomAccessExt, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "HlrViewFeat")
QEL_TIE(QELIDftGenGeomAccess, QELHlrViewGeomAccessExt, 5);

namespace {

// A new platform list of the items that answer iid, each as that interface, in order.
QELIUnknownList* ListOf(const QELListValQELIDrawItem_var& found, const IID& iid) {
  QELBaseUnknown_var made(new QELIUnknownListImpl, QELAdopt);
  void* asked = nullptr;
  // The caller receives the reference that QueryInterface added; made's own reference goes when it
  // leaves scope.
  if (FAILED(made->QueryInterface(IID_QELIUnknownList, &asked)) || !asked) return nullptr;
  auto* list = static_cast<QELIUnknownList*>(asked);
  unsigned int position = 0;
  for (int i = 1; i <= found.Size(); ++i) {
    void* answer = nullptr;
    if (!found[i] || FAILED(found[i]->QueryInterface(iid, &answer)) || !answer) continue;
    auto* item = static_cast<QELBaseUnknown*>(answer);
    // position counts only the items added, so items that do not answer iid leave no gap.
    list->Add(position++, item);
    item->Release();  // the list holds its own reference
  }
  return list;
}

}  // namespace

HRESULT QELHlrViewGeomAccessExt::GetGeneratedItems(const IID& iid, QELBaseUnknown* cell,
                                                   QELIProduct* product, QELIUnknownList** items) {
  QELFace_var face(cell);
  QELEdge_var edge(cell);
  // A cell that is both a face and an edge is searched as an edge, since edge is tested first at
  // the search.
  if (!items || (!face && !edge)) return E_INVALIDARG;
  QELIHlrView_var view(GetImpl());
  if (!view) return E_FAIL;
  view->InitSearch(0);
  const QELIProduct_var of(product);
  QELListValQELIDrawItem_var found = edge ? view->SearchListDrawItemFromFace(edge, of)
                                          : view->SearchListDrawItemFromFace(face, of);
  // Returns 1 with *items left as it was when no item was made from the cell.
  if (found.Size() == 0) return 1;
  QELIUnknownList* list = ListOf(found, iid);
  if (!list) return E_FAIL;
  *items = list;
  return S_OK;
}
