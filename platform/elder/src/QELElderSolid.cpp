/*
 * Builds and keeps an Elder solid's Fr domains: the constructor takes a reference on the body,
 * clones every domain cell of a 3D body through one clone manager, and applies the display state
 * to the copies. SetShown repeats that last step, so the domains follow IsShown; the destructor
 * releases each domain, then the body.
 */
#include "QELElderSolid.h"

#include "QELCell.h"
#include "QELGeoOperators.h"

QEL_IMPLEMENT_CLASS(QELElderSolid, QELBaseUnknown, Implementation, "ElderModeler")

QELElderSolid::QELElderSolid(QELBody* body, int shown, int onVisibleLayer)
    : _body(body), _shown(shown ? 1 : 0), _onVisibleLayer(onVisibleLayer ? 1 : 0) {
  _body->AddRef();
  MakeFrDomains();
  ShowDomains();
}

QELElderSolid::~QELElderSolid() {
  for (QELBody* domain : _domains) domain->Release();
  _body->Release();
}

HRESULT QELElderSolid::QueryInterface(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  if (iid != IID_QELBody) return QELBaseUnknown::QueryInterface(iid, out);
  _body->AddRef();
  *out = _body;
  return S_OK;
}

QELElderSolid* QELElderSolid::FromObject(const QELBaseUnknown* object) {
  return object ? dynamic_cast<QELElderSolid*>(object->GetImpl()) : nullptr;
}

void QELElderSolid::SetShown(int shown) {
  _shown = shown ? 1 : 0;
  ShowDomains();
}

// One body per solid lump: a body of dimension 3 has one volume per domain (compound
// solids are flattened into their solids).
void QELElderSolid::MakeFrDomains() {
  // Bodies of other dimensions leave the solid with no domains.
  if (_body->GetDimension() != 3) return;
  QELCloneManager copies(_body->GetContainer());
  std::vector<QELCell*> volumes;
  for (int i = 0; i < _body->GetNbDomains(); ++i) {
    std::vector<QELCell*> cells;
    _body->GetDomainCells(i, cells);
    for (QELCell* cell : cells) {
      volumes.push_back(cell);
      copies.Add(cell);
    }
  }
  // An empty cell list or a failed clone run also leaves no domains.
  if (volumes.empty() || FAILED(copies.Run())) return;
  for (QELCell* volume : volumes)
    if (auto* domain = dynamic_cast<QELBody*>(copies.ReadImage(volume))) {
      domain->AddRef();
      _domains.push_back(domain);
    }
}

void QELElderSolid::ShowDomains() {
  for (QELBody* domain : _domains) domain->SetShow(IsShown());
}
