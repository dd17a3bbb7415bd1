// The geometric elements a pick hands out beside the topology: free points, and the
// side a face keeps of its surface (QELIOrientation on every surface).
#include "QELCell.h"
#include "QELIOrientation.h"
#include "QELOccBridge.h"
#include "QELPoint.h"
#include "QELSurface.h"
#include "QELTie.h"
#include "TIE_QELIOrientation.h"

QEL_DEFINE_INTERFACE(QELIOrientation, QELBaseUnknown, nullptr, "GeometricObjects");
QEL_IMPLEMENT_CLASS(QELPoint, QELGeometry, Implementation, "QELGeometry")

// Shared by every surface: the surface it serves is the calling tie's object.
class QELSurfaceOrientationExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  int GetOrientation(QELBaseUnknown* context);
};

namespace {

int FaceOrientation(const QELFace* face) { return face->IsSameOrientation() ? 1 : -1; }

// The face whose surface this is: faces make their surface once and keep it, so at
// most one face of the factory holds it.
const QELFace* FaceMadeOn(const QELSurface* surface) {
  QELGeoFactory* factory = surface->GetContainer();
  if (!factory) return nullptr;
  std::vector<QELCell*> faces;
  for (const auto& [tag, body] : factory->GetImplData()->bodies) {
    faces.clear();
    body->GetAllCells(faces, 2);
    for (QELCell* cell : faces)
      if (cell->GetImplData()->surface == surface) return static_cast<QELFace*>(cell);
  }
  return nullptr;
}

}  // namespace

QEL_IMPLEMENT_CLASS(QELSurfaceOrientationExt, QELBaseUnknown, CodeExtension, "QELGeometry",
                    "QELSurface")
QEL_TIE(QELIOrientation, QELSurfaceOrientationExt, 5);

int QELSurfaceOrientationExt::GetOrientation(QELBaseUnknown* context) {
  auto* surface = dynamic_cast<QELSurface*>(GetImpl());
  if (!surface) return 1;
  auto* face = dynamic_cast<QELFace*>(context ? context->GetImpl() : nullptr);
  if (face && face->GetImplData()->surface == surface) return FaceOrientation(face);
  const QELFace* made = FaceMadeOn(surface);
  return made ? FaceOrientation(made) : 1;
}
