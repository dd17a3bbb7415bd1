/*
 * Creates associative positions and orientations as a data extension of QELDrwCont. Every public
 * form fills a Request and passes it to Create. Create instantiates the matching start-up from the
 * DraftCatalog.feat catalog and gives it the view found from the reference element. For one form
 * it also sets projecting mode and positioning behaviour. It then lets the feature compute itself
 * from the references and the point. A failure at any of these steps removes the half-made
 * feature. The catalog is looked up only once per extension and kept in its members, and each step
 * is written to the DRWASSOC trace.
 */
#include "QELDrwAssociativityFactory.h"

#include "LifeCycleObject.h"
#include "QELCatalog.h"
#include "QELDrwFeatureTypes.h"
#include "QELICatalogManager.h"
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELIDrwAssociativityFactory.h"
#include "QELIDrwEltInView.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "TIE_QELIDrwAssociativityFactory.h"

QEL_IMPLEMENT_CLASS(QELDrwAssociativityFactory, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QELDrwCont")
QEL_TIE(QELIDrwAssociativityFactory, QELDrwAssociativityFactory, 6);

namespace {

// A single trace object, built on first use and shared by every call.
QELTrace& AssocTrace() {
  static QELTrace trace("DRWASSOC", "[DRWASSOC] ", "STDERR", 1024);
  return trace;
}

// Converts to const void* so that the pointer can be printed with %p.
const void* Address(const QELBaseUnknown* object) { return object; }

// A feature that could not be attached would only clutter the drawing.
void Discard(const QELISpecObject_var& instance) {
  // A feature without a LifeCycleObject interface is not removed.
  if (LifeCycleObject_var life = LifeCycleObject_var(instance)) life->remove(0);
}

}  // namespace

// What one creation asks for; the four operations differ only in these values.
struct QELDrwAssociativityFactory::Request {
  // `orientation` picks the start-up and the interface to query. `reference` locates the view and,
  // together with `secondary`, `point` and `updateShift`, goes to ComputeProcess.
  bool orientation = false;
  QELBaseUnknown* reference = nullptr;
  QELBaseUnknown* secondary = nullptr;
  const double* point = nullptr;
  // updateShift stays 0 except in the form that receives it, and `behavior` and `mode` are read
  // only when `modes` is set.
  int updateShift = 0;
  bool modes = false;  // projecting mode and positioning behaviour given
  int behavior = 0;
  int mode = 0;
};

// The only form with a secondary reference. It sets no modes, so the position keeps those its
// instance got from the start-up.
HRESULT QELDrwAssociativityFactory::CreateDrwAssociativePosition(const double* point,
                                                                 QELBaseUnknown* reference,
                                                                 QELBaseUnknown* secondaryReference,
                                                                 const IID& iid, void** out) {
  AssocTrace().TraPrint(
      "F-AP_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativePosition( 3 ) [%p].",
      Address(this));
  if (!point) return E_INVALIDARG;
  Request request;
  request.reference = reference;
  request.secondary = secondaryReference;
  request.point = point;
  return Create(request, iid, out);
}

// The only form that sets projecting mode and positioning behaviour; updateShift is widened from
// unsigned char into the request and later passed to ComputeProcess.
HRESULT QELDrwAssociativityFactory::CreateDrwAssociativePosition(const double* point,
                                                                 QELBaseUnknown* reference, double,
                                                                 unsigned char updateShift,
                                                                 int behavior, int mode,
                                                                 const IID& iid, void** out) {
  AssocTrace().TraPrint(
      "F-AP_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativePosition( 2 ) [%p].",
      Address(this));
  // ComputeProcess would read two reals at a null address.
  if (!point) return E_INVALIDARG;
  Request request;
  request.reference = reference;
  request.point = point;
  request.updateShift = updateShift;
  request.modes = true;
  request.behavior = behavior;
  request.mode = mode;
  return Create(request, iid, out);
}

HRESULT QELDrwAssociativityFactory::CreateDrwAssociativePosition(const double* point,
                                                                 QELBaseUnknown* reference,
                                                                 int behavior, int mode,
                                                                 const IID& iid, void** out) {
  AssocTrace().TraPrint(
      "F-AP_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativePosition( 1 ) [%p].",
      Address(this));
  if (!point) return E_INVALIDARG;
  // Delegates to the form above with updateShift 0, so this form sets the modes too.
  return CreateDrwAssociativePosition(point, reference, 0., 0, behavior, mode, iid, out);
}

HRESULT QELDrwAssociativityFactory::CreateDrwAssociativeOrientation(const double* point,
                                                                    QELBaseUnknown* reference,
                                                                    const IID& iid, void** out) {
  AssocTrace().TraPrint(
      "F-AO_TRAX : QELDrwAssociativityFactory::CreateDrwAssociativeOrientation() [%p].",
      Address(this));
  if (!point) return E_INVALIDARG;
  Request request;
  request.orientation = true;
  request.reference = reference;
  request.point = point;
  return Create(request, iid, out);
}

HRESULT QELDrwAssociativityFactory::Create(const Request& request, const IID& iid, void** out) {
  // `out` is cleared first, so the early failure returns leave it null.
  if (out) *out = nullptr;
  const char* tag = request.orientation ? "F-AO_TRAX" : "F-AP_TRAX";
  QELISpecObject_var startUp =
      FindStartUp(request.orientation ? DfDrwAssociativeOrientation : DfDrwAssociativePosition);
  if (!startUp) return E_FAIL;
  // The start-up is instantiated with an empty name under this extension's own object, and the new
  // instance is adopted.
  QELISpecObject_var instance(startUp->Instanciate(QELUnicodeString(), GetImpl(), 0), QELAdopt);
  if (!instance) return E_FAIL;
  AssocTrace().TraPrint("%s :     %s instanciee [%p].", tag,
                        request.orientation ? "Assocorient" : "Assocpos",
                        Address(instance->GetImpl()));

  QELIView_var view;
  // The view is looked up before anything is set on the instance; without a view the instance is
  // removed and ViewRetriever's code is returned.
  HRESULT rc = ViewRetriever(request.reference, view);
  if (FAILED(rc)) {
    AssocTrace().TraPrint("F-AP_TRAX :     Probleme initialisation vue mere - FAILED.");
    Discard(instance);
    return rc;
  }

  void* found = nullptr;
  // Queries the interface of the kind being made. An orientation is kept only as the common
  // associative reference, while for a position both handles refer to the same object.
  rc = instance->QueryInterface(
      request.orientation ? IID_QELIDrwAssociativeOrientation : IID_QELIDrwAssociativePosition,
      &found);
  if (FAILED(rc) || !found) {
    Discard(instance);
    return FAILED(rc) ? rc : E_FAIL;
  }
  QELIDrwAssociativeReference_var associative;
  QELIDrwAssociativePosition_var position;
  if (request.orientation) {
    associative = QELIDrwAssociativeReference_var(
        static_cast<QELIDrwAssociativeOrientation*>(found), QELAdopt);
  } else {
    position =
        QELIDrwAssociativePosition_var(static_cast<QELIDrwAssociativePosition*>(found), QELAdopt);
    associative = QELIDrwAssociativeReference_var(position);
  }

  associative->SetReferenceView(view);
  if (request.orientation)
    AssocTrace().TraPrint("F-AO_TRAX :     ReferenceView initialisee a [ %p ].",
                          Address(view->GetImpl()));
  else
    AssocTrace().TraPrint("F-AP_TRAX :     ReferenceView initialisee a [%p].",
                          Address(view->GetImpl()));
  // Only a position form sets `modes`, so `position` holds the queried interface here.
  if (request.modes) {
    position->SetProjectingMode(request.mode);
    AssocTrace().TraPrint("F-AP_TRAX :     ProjectingMode initialise a [%d].", request.mode);
    position->SetPositioningBehavior(request.behavior);
    AssocTrace().TraPrint("F-AP_TRAX :     PositioningBehavior initialise a [%d].",
                          request.behavior);
  }

  const HRESULT computed = associative->ComputeProcess(request.reference, request.secondary,
                                                       request.point, request.updateShift);
  // A negative ComputeProcess result removes the instance and is returned as it is.
  if (computed < 0) {
    Discard(instance);
    return computed;
  }
  // A null `out` counts as a failed query with E_INVALIDARG, and the instance is removed. Example:
  // if ComputeProcess gives 0 and the query succeeds, the query's S_OK is returned and the
  // instance kept. If ComputeProcess gives a positive code such as S_FALSE and the query succeeds,
  // that code is returned. If the query fails in that case, the instance is removed and E_FAIL is
  // returned.
  const HRESULT asked = out ? instance->QueryInterface(iid, out) : E_INVALIDARG;
  if (FAILED(asked) || !out || !*out) Discard(instance);
  if (computed == 0) return asked;
  return FAILED(asked) ? E_FAIL : computed;
}

// Finds an element's view. An element in a view answers directly, and any other feature is walked
// up through its fathers to the first one that is a view. A null element, an unsupported element
// or a walk that runs out of fathers gives E_FAIL. Otherwise the result is that of the final
// QueryInterface for IID_QELIView.
HRESULT QELDrwAssociativityFactory::ViewRetriever(QELBaseUnknown* element, QELIView_var& view) {
  AssocTrace().TraPrint("F-AR_TRAX : QELDrwAssociativityFactory::ViewRetriever() [%p].",
                        Address(element));
  // `view` is emptied first, so it is empty on every failure return.
  view = QELIView_var();
  if (!element) return E_FAIL;
  QELBaseUnknown_var found;
  if (QELIDrwEltInView_var inView = QELIDrwEltInView_var(element)) {
    found = QELBaseUnknown_var(inView->GetParentView());
  } else if (QELISpecObject_var feature = QELISpecObject_var(element)) {
    QELISpecObject_var father(feature->GetFather(), QELAdopt);
    while (father && !QELIView_var(father))
      father = QELISpecObject_var(father->GetFather(), QELAdopt);
    if (!father) AssocTrace().TraPrint("F-AR_TRAX :     GetFather rend NULL.");
    found = QELBaseUnknown_var(father);
  }
  if (!found) return E_FAIL;
  AssocTrace().TraPrint("F-AR_TRAX :     View associee [%p].", Address(found->GetImpl()));
  void* asView = nullptr;
  const HRESULT rc = found->QueryInterface(IID_QELIView, &asView);
  if (SUCCEEDED(rc) && asView) view = QELIView_var(static_cast<QELIView*>(asView), QELAdopt);
  return rc;
}

QELISpecObject_var QELDrwAssociativityFactory::FindStartUp(const QELUnicodeString& type) {
  // The catalog is tried only once per extension. The flag is set before loading, so a failed load
  // is not retried, and every later lookup then answers empty.
  if (!_catalogLooked) {
    _catalogLooked = true;
    QELICatalogManager_var manager(GetImpl());
    void* loaded = nullptr;
    if (manager && SUCCEEDED(manager->LoadCatalog("DraftCatalog.feat", "QELIContainer", &loaded)) &&
        loaded)
      _catalog = QELIContainer_var(static_cast<QELIContainer*>(loaded), QELAdopt);
  }
  void* found = nullptr;
  // A failed search or nothing found gives an empty handle; a found start-up is adopted.
  if (!_catalog || FAILED(QELFindStartUp("QELISpecObject", type, type, _catalog, &found)) || !found)
    return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}
