// The hidden-line result as the sources of the geometry library see it: OpenCASCADE
// shapes and curves behind the public hidden-line objects.
#pragma once

#include <memory>
#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>

#include "QELHLRCurve.h"
#include "QELHLRTopology.h"

class QELBody;
class QELCell;
class QELPCurve;

struct QELHLRCurve::Impl {
  Handle(Geom2d_Curve) curve2d;  // projected curve, view-plane coordinates
  Handle(Geom_Curve) curve3d;    // model curve, model space of the view
  gp_Ax2 frame;                  // view frame: X right, Y up, Z towards the viewer
  double start = 0.0;
  double end = 0.0;
  QELHLRCurve::Kind kind = QELHLRCurve::Other;
};

// One body of a result: its shape as placed in the view, the maps that turn the
// placed sub-shapes back into the body's own cells, its edges and faces.
struct QELHLRBodyData {
  int id = 0;
  QELBody* body = nullptr;  // one reference held
  TopoDS_Shape original;    // the body's own shape
  TopoDS_Shape placed;      // the same, moved to the view's model space
  gp_Ax2 frame;
  TopTools_IndexedMapOfShape placedEdges, placedFaces;  // same order as original*
  TopTools_IndexedMapOfShape originalEdges, originalFaces;
  std::vector<QELHLREdge*> edges;
  std::vector<QELHLRFace*> faces;  // by face index - 1, made on demand
  std::vector<QELCell*> edgeCells, faceCells;  // cache, by index - 1
  // The output curve of each piece, by edge and piece (one reference held by the
  // browser); empty until the browser builds them.
  std::vector<std::vector<QELPCurve*>> pieceCurves;

  QELHLRBodyData() = default;
  QELHLRBodyData(const QELHLRBodyData&) = delete;
  QELHLRBodyData& operator=(const QELHLRBodyData&) = delete;
  ~QELHLRBodyData();

  QELCell* EdgeCell(int index);
  QELCell* FaceCell(int index);
  QELHLRFace* Face(int index);
};

struct QELHLRResultData {
  std::vector<std::unique_ptr<QELHLRBodyData>> bodies;
  bool computed = false;
  QELHLRBodyData* Find(int id) const;
};

// A new curve object (one reference for the caller).
QELHLRCurve* QELHLRMakeCurve2D(const Handle(Geom2d_Curve)& curve, double start, double end,
                               const gp_Ax2& frame);
QELHLRCurve* QELHLRMakeCurve3D(const Handle(Geom_Curve)& curve, double start, double end,
                               const gp_Ax2& frame);
