/*
 * Data extension that gives an assembly product a drafting generation request. GetInstanceRequests
 * fails for a hidden product or anything that is not a product. Otherwise it fills a new[] array
 * owned by the caller: one entry per child product, holding that child's request and its position
 * relative to this product, or a single entry for a leaf. The leaf entry holds the request of the
 * product's shown representation, taken from a part's part feature or from an Elder model and its
 * root container.
 */
#include "QELProductGenRequestImpl.h"

#include "QELDftGenInstanceEntry.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELIAsmGraphicProperties.h"
#include "QELIDftGenRequest.h"
#include "QELILinkableObject.h"
#include "QELIMovable.h"
#include "QELIProduct.h"
#include "QELIProductInSession.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELTie.h"
#include "TIE_QELIDftGenRequest.h"

// Registers the class as a data extension of ASMPRODUCT and ties the QELIDftGenRequest interface
// to it.
QEL_IMPLEMENT_CLASS(QELProductGenRequestImpl, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "ASMPRODUCT")
QEL_TIE(QELIDftGenRequest, QELProductGenRequestImpl, 6);

namespace {

// The object's generation request, with a reference for the caller; null when it has none.
QELIDftGenRequest* RequestOf(QELBaseUnknown* object) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(IID_QELIDftGenRequest, &out))) return nullptr;
  return static_cast<QELIDftGenRequest*>(out);
}

}  // namespace

HRESULT QELProductGenRequestImpl::GetInstanceRequests(QELDftGenContext*,
                                                      QELDftGenInstanceEntry*& entries,
                                                      int& count) {
  // A hidden product contributes nothing to the view.
  QELIAsmGraphicProperties_var graphics(GetImpl());
  // Defaults to shown, so a product without the interface, or whose GetShowMode fails, is treated
  // as visible.
  int shown = 1;
  if (graphics && SUCCEEDED(graphics->GetShowMode(shown)) && shown == 0) return E_FAIL;
  QELIProduct_var product(GetImpl());
  if (!product) return E_FAIL;
  // The caller owns the returned list, deleted once the requests are read; a null or empty list
  // makes the product a leaf.
  QELListValQELBaseUnknown_var* children = product->GetChildren("QELIProduct");
  const HRESULT rc = children && children->Size() > 0 ? ChildRequests(*children, entries, count)
                                                      : LeafRequest(entries, count);
  delete children;
  return rc;
}

HRESULT QELProductGenRequestImpl::ChildRequests(const QELListValQELBaseUnknown_var& children,
                                                QELDftGenInstanceEntry*& entries, int& count) {
  // One entry per child, even for children without a request, so count always equals the number of
  // children.
  count = children.Size();
  entries = new QELDftGenInstanceEntry[count];
  QELIMovable_var parent(GetImpl());
  // Children are 1-based in the list, entries 0-based in the array.
  for (int i = 1; i <= count; ++i) {
    QELDftGenInstanceEntry& entry = entries[i - 1];
    entry.request = RequestOf(children[i]);
    if (!entry.request) continue;  // a child without request keeps an empty entry
    QELIMovable_var child(children[i]);
    QELMathTransformation position;
    // Position relative to this product; on failure the entry keeps its default transformation.
    if (child && SUCCEEDED(child->GetPosition(position, parent, 1)))
      entry.transformation = position;
  }
  return S_OK;
}

HRESULT QELProductGenRequestImpl::LeafRequest(QELDftGenInstanceEntry*& entries, int& count) {
  // The array and count are set even when no request is found, so the caller still owns one entry
  // on E_FAIL.
  entries = new QELDftGenInstanceEntry[1];
  count = 1;
  entries[0].request = ShownRequest();
  return entries[0].request ? S_OK : E_FAIL;
}

// The request of what a leaf product shows: the part feature of a part, the container
// of an Elder model; null for anything else.
QELIDftGenRequest* QELProductGenRequestImpl::ShownRequest() {
  QELIProductInSession_var session(GetImpl());
  QELILinkableObject_var shown;
  if (!session || FAILED(session->GetShowRepresentation(shown)) || !shown) return nullptr;
  QELDocument* document = shown->GetDocument();
  if (!document) return nullptr;
  if (document->IsAKindOf("QELPart")) {
    QELDrw3DLinkAnalizer analyser(shown);
    return RequestOf(analyser.GetPrtPart());
  }
  if (!document->IsAKindOf("model")) return nullptr;
  // For a model, the representation's own request is preferred; the root container's, whose
  // reference is adopted, is the fallback.
  if (QELIDftGenRequest* request = RequestOf(shown)) return request;
  QELBaseUnknown_var container(document->GetRootContainer("QELIContainer"), QELAdopt);
  return RequestOf(container);
}

