/*
 * Adapts an object for display by building its 2D rep lazily, owning it and rebuilding it on each
 * modification. It also supplies the rep chain and path elements used when picking. QELPickPath
 * turns a pick result into the list from the root bag down to the picked rep, with a cursor on
 * that rep.
 */
#include "QELExtIVisu.h"

#include <algorithm>
#include <utility>

#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELPickRender.h"
#include "QELVisManager.h"

QEL_DEFINE_INTERFACE(QELI2DGeoVisu, QELBaseUnknown, nullptr, "Visualization");
QEL_IMPLEMENT_CLASS(QELExtIVisu, QELBaseUnknown, Implementation, "Visualization")

QELExtIVisu::~QELExtIVisu() { UnreferenceRep(); }

QEL2DRep* QELExtIVisu::GiveRep() {
  if (!_rep) {
    _rep = BuildRep();
    // The back link lets the rep reach its adapter. It is cut before the rep is deleted.
    if (_rep) _rep->SetVisuAdapter(this);
  }
  return _rep;
}

QEL2DRep* QELExtIVisu::GetRep() { return _rep; }

int QELExtIVisu::ModifyRep(QELNotification* /*notification*/) {
  UnreferenceRep();
  GiveRep();
  return 0;
}

void QELExtIVisu::UnreferenceRep() {
  if (!_rep) return;
  // _rep is cleared before the delete, so nothing reached during the deletion finds the dying rep
  // through this adapter.
  QEL2DRep* rep = std::exchange(_rep, nullptr);
  rep->SetVisuAdapter(nullptr);
  delete rep;  // it leaves its bag as it dies
}

HRESULT QELExtIVisu::BuildRepPath(QELPathElement* /*path*/, QELRepList& reps) {
  if (!_rep) return E_FAIL;
  QELRepList chain;
  // Walks up through the parents from the rep, then appends them reversed, so the root comes first
  // and the rep last.
  for (QEL2DRep* rep = _rep; rep; rep = rep->GetParent()) chain.push_back(rep);
  reps.insert(reps.end(), chain.rbegin(), chain.rend());
  return S_OK;
}

QEL2DRep* QELExtIVisu::BuildHighlightLook(int mode) {
  QEL2DRep* rep = GiveRep();
  if (rep) rep->SetHighlightMode(mode);
  return rep;
}

HRESULT QELExtIVisu::DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) {
  if (!pathElement) return E_INVALIDARG;
  // The element is added even when there is no pick path to decode further.
  pathElement->AddChildElement(GetImpl());
  if (!pickPath) return S_OK;
  return QELVisManager::GetVisManager()->DecodeNextGraphicElement(pickPath, pathElement);
}

QELPickPath::QELPickPath(const QELPickRender& pick) {
  if (!pick.IsFound()) return;
  _reps = pick.GetPath();
  _reps.push_back(pick.GetPickedRep());
  _subElement = pick.GetReferenceCode();
  // The cursor starts at the last entry, the picked rep.
  _cursor = static_cast<int>(_reps.size()) - 1;
}

QEL2DRep* QELPickPath::GetCurrentRep() const {
  // A cursor outside the list gives null rather than failing.
  return _cursor >= 0 && _cursor < static_cast<int>(_reps.size()) ? _reps[static_cast<size_t>(_cursor)] : nullptr;
}
