/*
 * Builds the 2D representation of a drafting annotation component from the engine text that its
 * "JeleElderElt" attribute links to. A component the support filters out gets no representation at
 * all. A component whose link is unset, unreadable or not an engine entity gets an empty bag.
 * Otherwise the support builds the representation from the entity's identifier. Picking appends
 * the component to the path element before decoding goes on, and each entry point writes its name
 * to the trace.
 */
#include "QELDrwTextVisu.h"

#include <memory>

#include "QEL2DAnnotationRep.h"
#include "QEL2DBagRep.h"
#include "QELDrwAnnotationVisuSupport.h"
#include "QELElderAnnotationEngine.h"
#include "QELIAEntity.h"
#include "QELIElderText.h"
#include "QELISpecAttrAccess.h"
#include "QELPathElement.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "QELVisManager.h"
#include "QELXHContext.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELDrwTextVisu, QELExtIVisu, DataExtension, "DraftingFeature",
                    "DrwAnnotationComponent")
QEL_TIE(QELI2DGeoVisu, QELDrwTextVisu, 6);

namespace Support = QELDrwAnnotationVisuSupport;

namespace {

QELTrace& Trace() {
  // Built on the first call and shared by every entry point.
  static QELTrace trace("IDANNVISU", "[IDANNVISU] ", "STDERR", 1024);
  return trace;
}

// The object the component's "JeleElderElt" links to; empty when it has no value, or
// when reading it raised a platform error (a link that cannot be resolved).
QELBaseUnknown_var ReadElderLink(QELBaseUnknown* component) {
  QELISpecAttrAccess_var access(component);
  QELISpecAttrKey* key = Support::ElderLinkKey(access);
  // A missing key or a link without a value answers empty before any platform call is made.
  if (!key || !access->HasValue(key, 0)) return {};
  QELBaseUnknown_var linked;
  QELXHContext frame;
  // The frame turns a platform error raised while resolving the link into a failed result, so the
  // link reads as empty instead of ending the build.
  if (FAILED(frame.Run(
          [&] { linked = QELBaseUnknown_var(access->GetExternalObject(key, 0), QELAdopt); })))
    return {};
  return linked;
}

}  // namespace

QEL2DRep* QELDrwTextVisu::BuildRep() {
  Trace().TraPrint("QELDrwTextVisu::BuildRep");
  QELBaseUnknown* component = GetImpl();
  if (Support::IsFilteredOut(component)) return nullptr;
  // Made before the link is read, and freed on return when the support builds the representation
  // instead.
  auto empty = std::make_unique<QEL2DBagRep>();
  QELIElderText_var text(ReadElderLink(component));
  QELIAEntity* entity = text ? GetQELIAEntity(text->GetImpl()) : nullptr;
  if (!entity) return empty.release();
  return Support::BuildElderRep(component, entity->GetJele());
}

int QELDrwTextVisu::ModifyRep(QELNotification* notification) {
  Trace().TraPrint("QELDrwTextVisu::ModifyRep");
  return QELExtIVisu::ModifyRep(notification);
}

HRESULT QELDrwTextVisu::DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) {
  Trace().TraPrint("QELDrwTextVisu::DecodeGraphic");
  if (!pathElement) return E_INVALIDARG;
  pathElement->AddChildElement(GetImpl());
  return QELVisManager::GetVisManager()->DecodeNextGraphicElement(pickPath, pathElement);
}
