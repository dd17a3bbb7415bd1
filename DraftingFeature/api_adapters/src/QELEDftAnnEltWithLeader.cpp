/*
 * Publishes an annotation's leader standard and stub lengths by reading and writing its attributes
 * through the draft catalog's keys; every other operation answers E_NOTIMPL. SetAnchorLeaderValue
 * depends on CountAnchorPoints, which asks the annotation's drawing leader interface for its
 * anchor points on each call and keeps the count in _anchorCount.
 */
#include "QELEDftAnnEltWithLeader.h"

#include "QELIDftElementWithLeader.h"
#include "QELIDrwEltWithLeader.h"
#include "QELISpecAttrAccess.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathPoint2D.h"
#include "QELTie.h"
#include "TIE_QELIDftElementWithLeader.h"

QEL_IMPLEMENT_CLASS(QELEDftAnnEltWithLeader, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwSimpleText", "DrwGDT", "DrwRough", "DrwText", "DrwWelding")
QEL_TIE(QELIDftElementWithLeader, QELEDftAnnEltWithLeader, 6);

using Keys = QELKeySetDraftCatalog;

namespace {

// The stub length of an anchor point that was never given one.
constexpr double kDefaultStubLength = 3.0;

}  // namespace

// Offered by the annotation adapters still to come.
HRESULT QELEDftAnnEltWithLeader::GetNbLeader(int&) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::GetLeader(int, void**) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::AddLeader(int, const double*, void**, int) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::RemoveLeader(int) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::GetAnchorPoints(int&, double**, int**, double**) {
  return E_NOTIMPL;
}
HRESULT QELEDftAnnEltWithLeader::GetAnchorPoint(int, double*) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::SetLeadersVisualization(int) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::GetLeadersVisualization(int&) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::SetLeaderStandard(int) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::GetAnchorLeaderValue(int, double&) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::MoveWithLeaders(double, double) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::SetAnchorLeaderSymbol(int) { return E_NOTIMPL; }
HRESULT QELEDftAnnEltWithLeader::GetAnchorLeaderSymbol(int&) { return E_NOTIMPL; }

HRESULT QELEDftAnnEltWithLeader::GetLeaderStandard(bool& standard) {
  standard = true;
  QELISpecAttrAccess_var access(GetImpl());
  // A missing access, key or value leaves the default true; any nonzero stored integer reads as
  // true.
  QELISpecAttrKey* key = access ? Keys::GetKeyDrwAnnotationComponentLeaderStd(access) : nullptr;
  if (key && access->HasValue(key, 0)) standard = access->GetInteger(key, 0) != 0;
  return S_OK;
}

HRESULT QELEDftAnnEltWithLeader::SetAnchorLeaderValue(int anchorPoint, double length) {
  QELISpecAttrAccess_var access(GetImpl());
  QELISpecAttrKey* key =
      access ? Keys::GetKeyDrwAnnotationComponentAnchorLeaderDelta(access) : nullptr;
  if (!key) return E_FAIL;
  // Counted each time: the annotation's anchor points change with its text and frame.
  const int count = CountAnchorPoints();
  // Appends 3.0 until there is one entry per anchor point and leaves longer lists alone: 3 anchors
  // and [7] become [7, 3, 3].
  for (int size = access->GetListSize(key); size < count; ++size)
    if (FAILED(access->SetDouble(key, kDefaultStubLength, 0))) return E_FAIL;
  // Anchor 0 writes every entry of the padded list, ignores write failures and succeeds even when
  // there are no anchors.
  if (anchorPoint == 0) {
    for (int i = 1, size = access->GetListSize(key); i <= size; ++i)
      access->SetDouble(key, length, i);
    return S_OK;
  }
  // Anchors count from 1; a rejected anchor still leaves the padding written above.
  if (anchorPoint < 1 || anchorPoint > count) return E_FAIL;
  return access->SetDouble(key, length, anchorPoint);
}

int QELEDftAnnEltWithLeader::CountAnchorPoints() {
  QELIDrwEltWithLeader_var withLeaders(GetImpl());
  QELListPtr<QELMathPoint2D> points;
  QELRawCollint kinds;
  if (withLeaders) withLeaders->GetLeaderAnchorPoints(points, kinds);
  _anchorCount = points.Size();
  // Each point is deleted once counted, so only the count outlives the call; with no leader
  // interface the count is 0.
  for (int i = 1; i <= points.Size(); ++i) delete points[i];
  return _anchorCount;
}
