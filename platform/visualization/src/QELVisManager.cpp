#include "QELVisManager.h"

#include <algorithm>

#include "QEL2DBagRep.h"
#include "QEL2DViewpoint.h"
#include "QELCallbackManager.h"
#include "QELExtIVisu.h"
#include "QELIModelEvents.h"
#include "QELNotification.h"
#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELPickRender.h"

QEL_IMPLEMENT_CLASS(QELVisManager, QELEventSubscriber, Implementation, "Visualization")

// A path shown in a viewpoint: the path is held; the root rep is only compared with
// (its adapter owns it, and it may be gone by the time an event is heard).
struct QELVisManager::Attachment {
  QELBaseUnknown_var path;
  QELPathElement* pathElement;
  QEL2DViewpoint* viewpoint;
  QELBaseUnknown* root;  // the path's leaf, held through the path
  QEL2DRep* rootRep;
  QELCallback callback = 0;
};

namespace {
// The bag holding a rep and the rep's place in it, taken before the adapter acts on
// the rep (which may delete it).
struct Place {
  QEL2DBagRep* bag = nullptr;
  int position = -1;
};

Place PlaceOf(QEL2DRep* rep) {
  Place place;
  place.bag = dynamic_cast<QEL2DBagRep*>(rep->GetParent());
  if (place.bag) place.position = place.bag->GetChildPosition(rep);
  return place;
}
}  // namespace

QELVisManager::QELVisManager() = default;
QELVisManager::~QELVisManager() = default;

QELVisManager* QELVisManager::GetVisManager() {
  // Never destroyed: callbacks and adapters may reach it while statics go.
  static QELVisManager* manager = new QELVisManager;
  return manager;
}

QELBaseUnknown* QELVisManager::GetObjectOf(const QEL2DRep* rep) {
  if (!rep) return nullptr;
  if (QELExtIVisu* adapter = rep->GetVisuAdapter()) return adapter->GetImpl();
  QELBaseUnknown* named = rep->GetIdentificator().GetObject();
  return named ? named->GetImpl() : nullptr;
}

QELVisManager::Attachment* QELVisManager::Find(QELPathElement* path,
                                               QEL2DViewpoint* viewpoint) const {
  QELBaseUnknown* leaf = path ? path->GetLeaf() : nullptr;
  for (const auto& attachment : _attachments)
    if (attachment->viewpoint == viewpoint &&
        (attachment->pathElement == path || (leaf && leaf->IsEqual(attachment->root))))
      return attachment.get();
  return nullptr;
}

int QELVisManager::IsAttached(QELPathElement* path, QEL2DViewpoint* viewpoint) const {
  return Find(path, viewpoint) ? 1 : 0;
}

HRESULT QELVisManager::AttachTo(QELPathElement* path, QEL2DViewpoint* viewpoint,
                                const IID& visuInterface, QELBaseUnknown* /*command*/, int, int,
                                int) {
  if (!path || !path->GetLeaf() || !viewpoint) return E_INVALIDARG;
  if (!(visuInterface == IID_QELI2DGeoVisu)) return E_NOTIMPL;
  if (Find(path, viewpoint)) return E_FAIL;
  QELBaseUnknown* root = path->GetLeaf();
  QELI2DGeoVisu_var visu(root);
  QEL2DRep* rep = visu ? visu->GiveRep() : nullptr;
  if (!rep) return E_FAIL;
  auto attachment = std::make_unique<Attachment>(Attachment{path, path, viewpoint, root, rep});
  viewpoint->AddRep(rep);
  QELIModelEvents_var events(root);
  QELBaseUnknown* dispatcher = events ? events->GetDispatcher() : root;
  attachment->callback =
      AddCallback(dispatcher, QELModelEventsHub::GetConnexionName(),
                  static_cast<QELCallbackMethod>(&QELVisManager::OnModelEvent), attachment.get());
  _attachments.push_back(std::move(attachment));
  return S_OK;
}

HRESULT QELVisManager::DetachFrom(QELPathElement* path, QEL2DViewpoint* viewpoint,
                                  const IID& visuInterface) {
  if (!(visuInterface == IID_QELI2DGeoVisu)) return E_NOTIMPL;
  Attachment* attachment = Find(path, viewpoint);
  if (!attachment) return E_FAIL;
  RemoveCallback(attachment->callback);
  if (attachment->rootRep) viewpoint->RemoveRep(attachment->rootRep);
  std::erase_if(_attachments, [attachment](const auto& a) { return a.get() == attachment; });
  return S_OK;
}

void QELVisManager::OnModelEvent(QELBaseUnknown* /*publisher*/, QELNotification* notification,
                                 void* data, QELCallback /*id*/) {
  auto live = std::find_if(_attachments.begin(), _attachments.end(),
                           [data](const auto& a) { return a.get() == data; });
  if (live == _attachments.end() || !notification) return;
  Attachment& attachment = **live;
  if (auto* created = dynamic_cast<QELCreate*>(notification))
    Create(attachment, created->GetObject(), created->GetFather());
  else if (auto* deleted = dynamic_cast<QELDelete*>(notification))
    Delete(attachment, deleted->GetObject());
  else if (auto* modified = dynamic_cast<QELModify*>(notification))
    Modify(attachment, modified->GetObject(), notification);
}

QEL2DRep* QELVisManager::RepInTree(const Attachment& attachment, QELBaseUnknown* object) const {
  QELI2DGeoVisu_var visu(object);
  QEL2DRep* rep = visu ? visu->GetRep() : nullptr;
  if (!rep || !attachment.rootRep) return nullptr;
  for (QEL2DRep* above = rep; above; above = above->GetParent())
    if (above == attachment.rootRep) return rep;
  return nullptr;
}

// The adapter decides: in place, or a new rep. A new rep takes the old one's place in
// its bag (or in the viewpoint, for the root); an old rep the adapter let go of while
// it stayed in the bag is taken out (the adapter keeps its ownership).
void QELVisManager::Modify(Attachment& attachment, QELBaseUnknown* object,
                           QELNotification* notification) {
  QEL2DRep* old = RepInTree(attachment, object);
  if (!old) return;
  QELI2DGeoVisu_var visu(object);
  Place place = PlaceOf(old);
  bool root = old == attachment.rootRep;
  visu->ModifyRep(notification);
  QEL2DRep* fresh = visu->GiveRep();
  if (root) {
    attachment.viewpoint->ReplaceRep(old, fresh);
    attachment.rootRep = fresh;
    return;
  }
  if (!place.bag) return;
  if (fresh != old && place.bag->GetChildPosition(old) >= 0) place.bag->RemoveChild(old, 0);
  if (fresh && !fresh->GetParent()) place.bag->AddChild(fresh, place.position);
}

void QELVisManager::Delete(Attachment& attachment, QELBaseUnknown* object) {
  QEL2DRep* old = RepInTree(attachment, object);
  if (!old) return;
  Place place = PlaceOf(old);
  if (old == attachment.rootRep) {
    attachment.viewpoint->RemoveRep(old);
    attachment.rootRep = nullptr;
  }
  QELI2DGeoVisu_var(object)->UnreferenceRep();
  if (place.bag && place.bag->GetChildPosition(old) >= 0) place.bag->RemoveChild(old, 0);
}

void QELVisManager::Create(Attachment& attachment, QELBaseUnknown* object, QELBaseUnknown* father) {
  if (RepInTree(attachment, object)) return;
  auto* bag = dynamic_cast<QEL2DBagRep*>(RepInTree(attachment, father));
  QELI2DGeoVisu_var visu(object);
  if (!bag || !visu) return;
  QEL2DRep* rep = visu->GiveRep();
  if (rep && !rep->GetParent()) bag->AddChild(rep);
}

HRESULT QELVisManager::Pick(QEL2DViewpoint* viewpoint, const QELMathPoint2D& sheetPoint,
                            double tolerance, QELPathElement* pathElement) {
  if (!viewpoint || !pathElement) return E_INVALIDARG;
  QELPickRender pick(sheetPoint, tolerance);
  viewpoint->Draw(pick);
  if (!pick.IsFound()) return E_FAIL;
  QELPickPath pickPath(pick);
  const QELRepList& reps = pickPath.GetReps();
  if (std::none_of(reps.begin(), reps.end(), [](QEL2DRep* rep) {
        return static_cast<bool>(QELI2DGeoVisu_var(GetObjectOf(rep)));
      }))
    return E_FAIL;
  // The top rep's object starts the decoding, and each object hands on to the next.
  pickPath.SetCursor(-1);
  return DecodeNextGraphicElement(&pickPath, pathElement);
}

HRESULT QELVisManager::DecodeNextGraphicElement(QELPickPath* pickPath,
                                                QELPathElement* pathElement) {
  if (!pickPath || !pathElement) return E_INVALIDARG;
  const QELRepList& reps = pickPath->GetReps();
  for (int i = std::max(pickPath->GetCursor() + 1, 0); i < static_cast<int>(reps.size()); ++i) {
    QELI2DGeoVisu_var visu(GetObjectOf(reps[static_cast<size_t>(i)]));
    if (!visu) continue;
    pickPath->SetCursor(i);
    return visu->DecodeGraphic(pickPath, pathElement);
  }
  return S_OK;
}
