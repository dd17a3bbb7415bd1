/*
 * Turns scripting calls on a view's generative behaviour into edits of the view's generative spec,
 * view type, linked model and make-up. The front, isometric and projection definitions each reduce
 * to a projection plane that Define writes to the spec before it sets the view type. A projection
 * view takes its plane from the reference view's current plane, transformed through the
 * kNeighbours table. put_Document turns a document into its first root before linking it.
 */
#include "QELDrwScriptBehavior.h"

#include <stdexcept>

#include "QELDrwScriptView.h"
#include "QELIADrawingView.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELIDocRoots.h"
#include "QELIGenerSpec.h"
#include "QELILinkableObject.h"
#include "QELIView.h"
#include "QELMathPlane.h"
#include "TIE_QELIAGenerativeViewBehavior.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptBehavior, QELDrwScriptNamed, DataExtension, "QELDraftingScripting", "View")
QEL_TIE(QELIAGenerativeViewBehavior, QELDrwScriptBehavior, 5);

namespace {

constexpr int kFrontViewType = 1;
constexpr int kIsometricViewType = 8;

// The projection of each neighbour view: which of the reference plane's directions the
// new plane keeps, with the normal (towards the viewer) in the other place, and the view
// type it gets (3 right, 2 left, 4 top, 5 bottom).
struct Neighbour {
  bool keepsVertical;  // turned about the second direction (a side view)
  bool reversedNormal;
  int viewType;
};
// Indexed by DefineProjectionView's type 0 to 3; e.g. type 2 is {false, true, 4}: the new plane
// keeps the reference's first direction, takes the reversed normal as its second direction, and
// gets view type 4.
constexpr Neighbour kNeighbours[4] = {{true, true, 3}, {true, false, 2}, {false, true, 4}, {false, false, 5}};

// The plane stays at the reference origin. A side view puts the normal (possibly reversed) first
// and keeps the second direction; any other view keeps the first direction and puts the normal
// second.
QELMathPlane NeighbourPlane(const QELMathPlane& reference, const Neighbour& side) {
  const QELMathDirection& n = reference.GetNormal();
  const QELMathDirection turned = side.reversedNormal ? -n : n;
  if (side.keepsVertical) return QELMathPlane(reference.GetOrigin(), turned, reference.GetSecondDirection());
  return QELMathPlane(reference.GetOrigin(), reference.GetFirstDirection(), turned);
}

}  // namespace

HRESULT QELDrwScriptBehavior::Define(const QELMathPlane& plane, int viewType) {
  QELIView_var view(GetImpl());
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  // A missing view and a view without a generative spec both end here with E_FAIL.
  if (!spec) return E_FAIL;
  HRESULT rc = spec->SetPlanProj(plane);
  if (FAILED(rc)) return rc;
  // Reached only after the plane was accepted, so a rejected plane leaves the old view type in
  // place.
  return view->SetViewType(viewType);
}

HRESULT QELDrwScriptBehavior::Orient(const double d[6], int viewType) {
  try {
    // The origin is always the model's origin; only the two directions come from the caller.
    const QELMathPlane plane(QELMathPoint(0., 0., 0.), QELMathDirection(d[0], d[1], d[2]),
                             QELMathDirection(d[3], d[4], d[5]));
    return Define(plane, viewType);
  } catch (const std::exception&) {
    // A null direction cannot be normalised and parallel ones span no plane.
    return E_INVALIDARG;
  }
}

HRESULT QELDrwScriptBehavior::DefineFrontView(double d1x, double d1y, double d1z, double d2x, double d2y,
                                              double d2z) {
  const double d[6] = {d1x, d1y, d1z, d2x, d2y, d2z};
  return Orient(d, kFrontViewType);
}

HRESULT QELDrwScriptBehavior::DefineIsometricView(double d1x, double d1y, double d1z, double d2x, double d2y,
                                                  double d2z) {
  const double d[6] = {d1x, d1y, d1z, d2x, d2y, d2z};
  return Orient(d, kIsometricViewType);
}

HRESULT QELDrwScriptBehavior::DefineProjectionView(QELIAGenerativeViewBehavior* reference, int type) {
  // Checked before kNeighbours is indexed, so the table is never read out of range.
  if (type < 0 || type > 3) return E_INVALIDARG;
  QELIView_var referenceView(reference);
  QELIGenerSpec_var referenceSpec = referenceView ? referenceView->GetGenerSpec() : QELIGenerSpec_var();
  if (!referenceSpec) return E_INVALIDARG;
  // The plane and the view type come from the same table row, so they always match.
  return Define(NeighbourPlane(referenceSpec->GetPlanProj(), kNeighbours[type]), kNeighbours[type].viewType);
}

HRESULT QELDrwScriptBehavior::get_Document(QELBaseUnknown** document) {
  if (!document) return E_INVALIDARG;
  *document = nullptr;
  QELIView_var view(GetImpl());
  QELILinkableObject_var linked = view ? view->GetDoc() : QELILinkableObject_var();
  if (!linked) return E_FAIL;
  *document = linked;
  (*document)->AddRef();
  return S_OK;
}

HRESULT QELDrwScriptBehavior::put_Document(QELBaseUnknown* document) {
  QELILinkableObject_var linkable(document);
  // A whole part or product document links the view to what it stands for, its first
  // root (the part feature, the top product).
  QELIDocRoots_var roots(linkable ? QELIDocRoots_var() : QELIDocRoots_var(document));
  QELListValQELBaseUnknown_var rootList;
  // The size check guards rootList[1], the first root. If that root is not linkable, linkable
  // stays empty and the call returns E_INVALIDARG.
  if (roots && SUCCEEDED(roots->GiveDocRoots(rootList)) && rootList.Size() >= 1)
    linkable = QELILinkableObject_var(rootList[1]);
  if (!linkable) return E_INVALIDARG;
  QELIView_var view(GetImpl());
  return view ? view->SetDoc(linkable) : E_FAIL;
}

HRESULT QELDrwScriptBehavior::Update() {
  QELIView_var view(GetImpl());
  // The view's Update reports success as 0; any other result, or a missing view, gives E_FAIL.
  return view && view->Update(QELBaseUnknown_var()) == 0 ? S_OK : E_FAIL;
}

HRESULT QELDrwScriptBehavior::SetReferenceView(QELIADrawingView* view) {
  if (!view) return E_INVALIDARG;
  QELDrwScriptMakeUp own = QELDrwScriptView::MakeUpOf(GetImpl());
  QELDrwScriptMakeUp reference = QELDrwScriptView::MakeUpOf(view);
  // Both make-ups must be found before any relation is set; otherwise the result is E_FAIL and
  // nothing changes.
  if (!own || !reference) return E_FAIL;
  return own->SetRelation(reference.get(), nullptr, nullptr);
}
