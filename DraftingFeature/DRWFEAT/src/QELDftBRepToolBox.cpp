#include "QELDftBRepToolBox.h"

#include <functional>
#include <memory>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnAnnotable.h"
#include "QELAnnAssociativity.h"
#include "QELAnnExpertServices.h"
#include "QELAnnOperator3D2D.h"
#include "QELAnnSelection.h"
#include "QELAnnSurfEval.h"
#include "QELAnnWire.h"
#include "QELCell.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELIDrawItem.h"
#include "QELIDrwEltInView.h"
#include "QELIGenerSpec.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELIView.h"
#include "QELMathTransformation.h"

namespace {

// A request for 0 takes any canonical face; 6 any face of revolution, canonical or not.
bool IsFamilyMatch(int requested, int kind) {
  return (requested == 6 && kind >= 2 && kind <= 5) || (requested == 0 && kind >= 1 && kind <= 5);
}

// How the face's characteristic wire is seen in the plane; false when the annotation
// expert makes no wire for the face.
bool WireViewing(QELFace* face, const QELMathPlane& plane,
                 const QELMathTransformation* transformation, QELAnnViewing& viewing) {
  QELAnnAnnotable annotable(plane, QELBaseUnknown_var(face));
  if (transformation) annotable.SetAssemblyTransfo(*transformation);
  std::unique_ptr<QELAnnWire> wire(QELAnnOperator3D2D(plane, &annotable).CreateWire());
  if (!wire) return false;
  viewing = wire->GetOrientation();
  return true;
}

// The face judged against the request, which is rewritten to tell how it is when it
// differs (and to name the kind a family request matched).
int Judge(int kind, QELAnnViewing seen, QELAnnViewing& viewing, int& surfaceType) {
  const bool family = IsFamilyMatch(surfaceType, kind);
  if (kind != surfaceType && !family) {
    surfaceType = kind;
    viewing = seen;
    return 1;
  }
  if (family) surfaceType = kind;
  if (seen == viewing) return 0;
  viewing = seen;
  return 1;
}

// The face as seen in the plane: a face not seen end-on gives its axis (a plane has
// none and gives nothing), one seen end-on its contour (a circle, a plane's trace).
QELAnn2DGeometry* SeenInPlane(QELFace* face, const QELMathPlane& plane,
                              const QELMathTransformation* transformation, QELAnnViewing viewing) {
  QELAnnSelection selection(plane, QELBaseUnknown_var(face), nullptr, QELAnnInfoAuto);
  if (transformation) selection.SetAssemblyTransfo(*transformation);
  selection.SetInfo(viewing != QELAnnViewing0 ? QELAnnInfoAxis : QELAnnInfoContour);
  QELAnnOperator3D2D projector(plane, &selection);
  QELAnn3DGeometry seen;
  QELAnnAssociativity record;
  projector.View(seen, record);
  auto geometry = std::make_unique<QELAnn2DGeometry>();
  projector.Project(*geometry);
  return geometry.release();
}

int NoFaces(QELIUnknownList** faces) {
  if (faces) *faces = nullptr;
  return E_FAIL;
}

QELIUnknownList* NewFaceList() {
  auto* impl = new QELIUnknownListImpl();
  void* list = nullptr;
  impl->QueryInterface(IID_QELIUnknownList, &list);
  impl->Release();
  return static_cast<QELIUnknownList*>(list);
}

// Whether a face, in its part placed by the transformation (or null), is kept.
using FaceTest = std::function<bool(QELFace*, const QELMathTransformation*)>;

// The item's provenance faces that pass the test, in order, in a new list; the test
// runs in the part's frame when the item's product is placed in its view's product.
int CollectFaces(QELIDrawItem* item, QELIUnknownList** faces, const FaceTest& keep) {
  if (!faces || !item) return NoFaces(faces);
  *faces = nullptr;
  QELMathTransformation placement;
  const bool placed = QELDftBRepToolBox::GetASMTransfo(item, placement) == 0;
  QELIUnknownList* list = nullptr;
  unsigned int count = 0;
  for (QELFace* face : item->GetProvFaces()) {
    if (!keep(face, placed ? &placement : nullptr)) continue;
    if (!list) list = NewFaceList();
    if (list && SUCCEEDED(list->Add(count, face))) ++count;
  }
  if (list && count > 0) {
    *faces = list;
    return 0;
  }
  if (list) list->Release();
  return E_FAIL;
}

}  // namespace

int QELDftBRepToolBox::ChooseFace(QELIDrawItem* item, QELIView* view, const QELAnnViewing* viewing,
                                  const int* surfaceType, QELIUnknownList** faces) {
  if (!viewing || !surfaceType) return NoFaces(faces);
  return CollectFaces(item, faces, [&](QELFace* face, const QELMathTransformation* placement) {
    QELAnnViewing requestedViewing = *viewing;
    int requestedKind = *surfaceType;
    return CheckOrientation(face, view, placement, requestedViewing, requestedKind) == 0;
  });
}

int QELDftBRepToolBox::ChooseFace(QELIDrawItem* item, QELIView* view, const QELAnnViewing* viewing,
                                  const int* surfaceType, QELIUnknownList** faces,
                                  QELAnn2DGeometry* work) {
  if (!viewing || !surfaceType) return NoFaces(faces);
  return CollectFaces(item, faces, [&](QELFace* face, const QELMathTransformation* placement) {
    QELAnnViewing requestedViewing = *viewing;
    int requestedKind = *surfaceType;
    const bool seenAsAsked =
        CheckOrientation(face, view, placement, requestedViewing, requestedKind, &work) == 0;
    QELAnn2DType type = QELAnn2DNone;
    if (work) work->GetGeometryType(type);
    // Whatever the answer, the geometry was made for this test only.
    delete work;
    work = nullptr;
    return seenAsAsked && (type == QELAnn2DLine || type == QELAnn2DCircle);
  });
}

int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        QELAnnViewing& viewing, int& surfaceType) {
  return CheckOrientation(face, view, transformation, 0, viewing, surfaceType, nullptr);
}

int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        QELAnnViewing& viewing, int& surfaceType,
                                        QELAnn2DGeometry** geometry) {
  return CheckOrientation(face, view, transformation, 1, viewing, surfaceType, geometry);
}

// The face lies in its part's frame: the view plane is brought there, rather than the
// face into the assembly.
int QELDftBRepToolBox::CheckOrientation(QELFace* face, QELIView* view,
                                        const QELMathTransformation* transformation,
                                        int geometryWanted, QELAnnViewing& viewing,
                                        int& surfaceType, QELAnn2DGeometry** geometry) {
  if (geometry) *geometry = nullptr;
  QELIGenerSpec_var spec = view ? view->GetGenerSpec() : QELIGenerSpec_var();
  if (!spec || !face) return E_FAIL;
  const QELMathPlane viewPlane = spec->GetPlanProj();
  const QELMathPlane plane = transformation ? transformation->Inverse() * viewPlane : viewPlane;
  const int kind = QELAnnSurfEval(QELCell_var(face)).GetSurfType();
  QELAnnViewing seen = QELAnnViewing3;
  const int result = WireViewing(face, plane, transformation, seen)
                         ? Judge(kind, seen, viewing, surfaceType)
                         : E_FAIL;
  if (geometryWanted && geometry) *geometry = SeenInPlane(face, plane, transformation, viewing);
  return result;
}

// The item's product is placed relative to the product its view shows; an identity
// placement is no assembly transformation.
int QELDftBRepToolBox::GetASMTransfo(QELIDrawItem* item, QELMathTransformation& transformation) {
  if (!item) return E_INVALIDARG;
  QELIDrwEltInView_var inView(item);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  if (!view) return E_FAIL;
  std::unique_ptr<QELMathTransformation> position =
      QELDrw3DLinkAnalizer(view).GetRelativePosition(item->GetProduct());
  if (!position || SUCCEEDED(IsTransfoIdentity(position.get()))) return E_FAIL;
  transformation = *position;
  return 0;
}
