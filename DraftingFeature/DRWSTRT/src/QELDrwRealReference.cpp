/*
 * Turns a selected drawing element into the feature that an axis line, centre line or thread
 * refers to. An element that is not a drawn edge is kept as it is, or wrapped in a connector when
 * it is a path object. A drawn edge is resolved to one of its faces, chosen by line type or by how
 * the face is seen in the view, and a connector is built on that face. When no face is found, the
 * reference stays empty.
 */
#include "QELDrwRealReference.h"

#include <memory>

#include "QELAnn2DGeometry.h"
#include "QELDftBRepToolBox.h"
#include "QELDrwConnectorFactory.h"
#include "QELIDrawEdge.h"
#include "QELIPathObject.h"
#include "QELIUnknownList.h"
#include "QELTopologyHandles.h"

namespace {

QELIPathObject* AsPathObject(const QELBaseUnknown_var& element) {
  void* path = nullptr;
  if (FAILED(element->QueryInterface(IID_QELIPathObject, &path))) return nullptr;
  return static_cast<QELIPathObject*>(path);
}

// Axis lines stand on faces seen side-on, centre lines and threads on faces seen end-on.
QELCell_var FaceForType(QELDrwAxisLineType type, QELIDrawEdge* edge, const QELIView_var& view) {
  // Types outside the axis line to thread range get no face.
  if (type < QELDrwAxisLineType_AxisLine || type > QELDrwAxisLineType_Thread) return {};
  const QELAnnViewing viewing =
      type == QELDrwAxisLineType_AxisLine ? QELAnnViewing1 : QELAnnViewing0;
  const int surfaceType = 6;
  QELIUnknownList* faces = nullptr;
  // A nonzero code from the face choice means no face; the list is read only on success.
  if (QELDftBRepToolBox::ChooseFace(edge, view, &viewing, &surfaceType, &faces) != 0) return {};
  QELBaseUnknown* first = nullptr;
  // Only the first candidate face is kept.
  faces->Item(0, &first);
  faces->Release();
  return QELCell_var(QELBaseUnknown_var(first, QELAdopt));
}

// The first provenance face seen as a line or a circle.
QELCell_var FaceSeenAsLineOrCircle(QELIDrawEdge* edge, const QELIView_var& view) {
  for (QELFace* face : edge->GetProvFaces()) {
    QELAnnViewing viewing = QELAnnViewing3;
    int surfaceType = 0;
    QELAnn2DGeometry* analysed = nullptr;
    QELDftBRepToolBox::CheckOrientation(face, view, nullptr, viewing, surfaceType, &analysed);
    // The analysed geometry is owned here and deleted at the end of each pass.
    std::unique_ptr<QELAnn2DGeometry> geometry(analysed);
    QELAnn2DType kind = QELAnn2DNone;
    if (geometry) geometry->GetGeometryType(kind);
    if (kind == QELAnn2DLine || kind == QELAnn2DCircle) return QELCell_var(face);
  }
  return {};
}

}  // namespace

int GetRealReference(QELDrwAxisLineType type, const QELBaseUnknown_var& element,
                     const QELIContainer_var& container, const QELIView_var& view,
                     QELISpecObject_var& reference, QELAnnViewing&, int mode) {
  if (!element) return 0;
  // The reference is cleared only after the null check, so a null element leaves the caller's
  // reference as it was.
  reference = QELISpecObject_var();
  QELIDrawEdge_var edge(element);
  if (!edge) {
    if (QELIPathObject* path = AsPathObject(element)) {
      reference = QELISpecObject_var(CreateDrwConnector(container, path));
      path->Release();
    } else {
      reference = QELISpecObject_var(element);
    }
    return 0;
  }
  QELCell_var face;
  // A mode other than 0 or 1 leaves an edge without a reference.
  if (mode == 0) face = FaceForType(type, edge, view);
  if (mode == 1) face = FaceSeenAsLineOrCircle(edge, view);
  if (face)
    reference = QELISpecObject_var(
        CreateDrwConnector(container, QELISpecObject_var(edge->GetProduct()), face, edge->GetBody(),
                           QELISpecObject_var(), view, 0, nullptr));
  // The function always returns 0; an empty reference is the only sign that it failed.
  return 0;
}
