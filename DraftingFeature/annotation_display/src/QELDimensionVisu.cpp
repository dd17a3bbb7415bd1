#include "QELDimensionVisu.h"

#include "QEL2DAnnotationRep.h"
#include "QELCleaner.h"
#include "QELDrwAnndDecodeLeaf.h"
#include "QELDrwAnnotationVisuSupport.h"
#include "QELDrwDimensionNotification.h"
#include "QELFrmLayout.h"
#include "QELIElderDimension.h"
#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "QELVisManager.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELDimensionVisu, QELExtIVisu, DataExtension, "DraftingFeature", "DrwDimension")
QEL_TIE(QELI2DGeoVisu, QELDimensionVisu, 6);

namespace Support = QELDrwAnnotationVisuSupport;

namespace {

QELTrace& Trace() {
  static QELTrace trace("IDANNVISU", "[IDANNVISU] ", "STDERR", 1024);
  return trace;
}

// Tells the manipulators of the current layout that the dimension has a new rep. The
// notification lives to the end of the transaction, as what subscribers keep of it may.
void AnnounceRep(QELBaseUnknown* dimension, QEL2DAnnotationRep* rep) {
  auto* notification = new QELDrwDimensionNotification(dimension, rep);
  QELCleaner::DeleteOnTransactionEnd(notification);
  QELFrmLayout::GetCurrentLayout()->GetCallbackManager()->Dispatch(notification);
  notification->Release();  // the cleaner holds its own reference while a transaction runs
}

}  // namespace

QEL2DRep* QELDimensionVisu::BuildRep() {
  Trace().TraPrint("QELDimensionVisu::BuildRep");
  QELBaseUnknown* dimension = GetImpl();
  if (Support::IsFilteredOut(dimension)) return nullptr;
  QELIElderDimension_var elder(Support::ElderLinkOf(dimension));
  if (!elder) return nullptr;
  const int entity = elder->Get_Jele();
  // The rep names the dimension itself: naming this extension would make the rep it
  // keeps hold it alive for ever.
  QEL2DAnnotationRep* rep = Support::BuildElderRep(dimension, entity);
  AnnounceRep(dimension, rep);
  return rep;
}

int QELDimensionVisu::ModifyRep(QELNotification* notification) {
  Trace().TraPrint("QELDimensionVisu::ModifyRep");
  return QELExtIVisu::ModifyRep(notification);
}

HRESULT QELDimensionVisu::DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) {
  Trace().TraPrint("QELDimensionVisu::DecodeGraphic");
  if (!pathElement) return E_INVALIDARG;
  pathElement->AddChildElement(GetImpl());
  if (GetRep() && pickPath) {
    auto* leaf = new QELDrwAnndDecodeLeaf(pickPath->GetCurrentSubElement());
    pathElement->AddBrotherElement(leaf);
    leaf->Release();
  }
  return QELVisManager::GetVisManager()->DecodeNextGraphicElement(pickPath, pathElement);
}
