/*
 * Copies geometry into a target factory, moved by a transformation when one is given. Objects are
 * queued with Add; Run makes one image per queued object in queue order, by copying the
 * OpenCASCADE curve, surface or shape and transforming the copy. ReadImage maps a source to its
 * image by that shared index. A Standard_Failure during Run is handed to QELOccRaise.
 * QELTransfoManager is the same operation built with a transformation.
 */
#include <BRepBuilderAPI_Transform.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <algorithm>

#include "QELGeoOperators.h"
#include "QELOccBridge.h"

QELCloneManager::QELCloneManager(QELGeoFactory* target) : QELGeoOperator(target, nullptr) {}

QELCloneManager::QELCloneManager(QELGeoFactory* target, const QELMathTransformation& t)
    : QELGeoOperator(target, nullptr), _transformation(t) {}

QELTransfoManager::QELTransfoManager(QELGeoFactory* target, const QELMathTransformation& t)
    : QELCloneManager(target, t) {}

void QELCloneManager::Add(QELGeometry* object) {
  // Null is dropped; a duplicate is queued again and gets its own image.
  if (object) _objects.push_back(object);
}

HRESULT QELCloneManager::Run() {
  if (!_factory) return E_INVALIDARG;
  gp_Trsf trsf = QELOccTrsf(_transformation);
  // With the identity no Transform call is made.
  bool identity = _transformation.IsIdentity();
  // A second Run replaces the images of the first.
  _images.clear();
  try {
    for (QELGeometry* g : _objects) {
      QELGeometry* image = nullptr;
      if (auto* c = dynamic_cast<QELCurve*>(g)) {
        Handle(Geom_Curve) copy = Handle(Geom_Curve)::DownCast(c->GetImplData()->curve->Copy());
        if (!identity) copy->Transform(trsf);
        image = QELOccMakeCurve(_factory, copy, c->GetImplData()->first, c->GetImplData()->last);
      } else if (auto* p = dynamic_cast<QELPCurve*>(g)) {
        // A curve on a surface keeps its (u, v); its support is copied with it.
        QELSurface* support = p->GetSupport();
        // The support is reused only when nothing moves and it already lives in the target
        // factory; otherwise a copy is made there.
        if (support && (!identity || support->GetContainer() != _factory)) {
          Handle(Geom_Surface) s = Handle(Geom_Surface)::DownCast(QELOccSurface(support)->Copy());
          if (!identity) s->Transform(trsf);
          auto* d = support->GetImplData();
          support = QELOccMakeSurface(_factory, s, d->uMin, d->uMax, d->vMin, d->vMax);
        }
        image = QELOccMakePCurve(_factory, Handle(Geom2d_Curve)::DownCast(p->GetImplData()->curve->Copy()),
                                 p->GetImplData()->first, p->GetImplData()->last, support);
      } else if (auto* s = dynamic_cast<QELSurface*>(g)) {
        Handle(Geom_Surface) copy = Handle(Geom_Surface)::DownCast(QELOccSurface(s)->Copy());
        if (!identity) copy->Transform(trsf);
        auto* d = s->GetImplData();
        image = QELOccMakeSurface(_factory, copy, d->uMin, d->uMax, d->vMin, d->vMax);
      } else if (auto* t = dynamic_cast<QELTopObject*>(g)) {
        // Standard_True copies the geometry rather than only changing the shape's location.
        BRepBuilderAPI_Transform transform(QELOccShape(t), trsf, Standard_True);
        image = QELOccMakeBody(_factory, transform.Shape());
      }
      // A copy stands for its source: a hidden source gives a hidden copy.
      if (image) image->SetShow(g->GetShow());
      // An object of no handled kind still gets an entry (null), keeping images aligned with the
      // queue.
      _images.push_back(image);
    }
  } catch (const Standard_Failure& failure) {
    QELOccRaise(failure.GetMessageString());
  }
  return S_OK;
}

QELGeometry* QELCloneManager::ReadImage(QELGeometry* object) const {
  // The first queued occurrence is used; null when the object was never added or Run has not yet
  // made its image.
  auto it = std::find(_objects.begin(), _objects.end(), object);
  size_t i = static_cast<size_t>(it - _objects.begin());
  return it == _objects.end() || i >= _images.size() ? nullptr : _images[i];
}
