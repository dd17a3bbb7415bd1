/*
 * Finds the drawing root of a drawing document. From the document's compound container it looks up
 * the container named "QELDrwCont", lists its spec objects and answers the requested interface of
 * the first one that is a drawing, judged either by its drawing interface or by its type.
 */
#include "QELEDftDocumentServices.h"

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELIContainer.h"
#include "QELIDftDocumentServices.h"
#include "QELIDrawing.h"
#include "TIE_QELIDftDocumentServices.h"

QEL_IMPLEMENT_CLASS(QELEDftDocumentServices, QELBaseUnknown, CodeExtension, "DraftingFeature", "QELDrawing")

QEL_TIE(QELIDftDocumentServices, QELEDftDocumentServices, 5);

HRESULT QELEDftDocumentServices::GetDocumentRoot(IID iid, void** root) {
  if (!root) return E_INVALIDARG;
  *root = nullptr;
  auto* document = dynamic_cast<QELDocument*>(GetImpl());
  QELContainer* compound = document ? document->GetCompoundContainer() : nullptr;
  if (!compound) return E_FAIL;
  QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
  QELIContainer_var drawingContainer(found);
  if (found) found->Release();
  if (!drawingContainer) return E_FAIL;
  QELListValQELBaseUnknown_var features;
  drawingContainer->ListMembersHere("QELISpecObject", features);
  for (int i = 1; i <= features.Size(); ++i) {
    QELBaseUnknown* feature = features[i] ? features[i]->GetImpl() : nullptr;
    if (!feature) continue;
    // The first feature that passes either test decides the result, even when it does not answer
    // iid.
    if (QELIDrawing_var(feature) || feature->IsAKindOf(DfDrawing.ConvertToChar()))
      return feature->QueryInterface(iid, root);
  }
  return E_FAIL;
}
