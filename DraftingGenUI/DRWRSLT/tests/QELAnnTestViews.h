// Generated views of a part as an application makes them, for the tests of the
// annotation expert: a part document (bodies made in code, or read from STEP) linked
// to one view of a drawing, with its projection plane and hidden lines on, updated so
// that its generative view feature holds the real generated items. One object builds
// one model and one view, nothing more.
#pragma once

#include <memory>
#include <vector>

#include "QELIDrawItem.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIHlrView.h"
#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathPoint2D.h"
#include "QELTopologyHandles.h"

class QELDocument;
class QELGeoFactory;
class QELPCurve;
class QELGenDrwTestView;
class QELMathTransformation;

// The parts the views show.
enum class QELAnnTestModel {
  // A cylinder of radius 15 and height 50, axis along z from the origin.
  Cylinder,
  // A box 100 x 60 x 40 from the origin with a through hole of radius 10 along z at
  // (30, 30).
  BoxWithHole,
  // The shared STEP part face_recognition_sample_part.stp.
  FaceRecognition,
};

// The view planes: front (x right, z up), top (x right, y up) and isometric
// ((-1, 1, 0)/sqrt2 right, (-1, -1, 2)/sqrt6 up), all through the origin.
enum class QELAnnTestPlane { Front, Top, Isometric };

class QELAnnTestView {
 public:
  // Builds the part, links a new view of a drawing to it and updates the view. A step
  // that fails is reported as a test failure and leaves IsGenerated() false.
  QELAnnTestView(QELAnnTestModel model, QELAnnTestPlane plane);
  // The same, the part shown through a product: the view links the root product of a
  // product document whose one child ("Placed") shows the part at placement.
  QELAnnTestView(QELAnnTestModel model, QELAnnTestPlane plane,
                 const QELMathTransformation& placement);
  ~QELAnnTestView();
  QELAnnTestView(const QELAnnTestView&) = delete;
  QELAnnTestView& operator=(const QELAnnTestView&) = delete;

  // True when the view was updated and its generative feature holds generated items.
  bool IsGenerated() const;

  const QELIView_var& View() const;
  // The view's generative view feature; empty when the view has none.
  QELIHlrView_var HlrView() const;
  // The generative feature's element factory, to make further items of this view.
  QELIDrwHLREltFactory_var ElementFactory() const;
  // The view's projection plane.
  const QELMathPlane& Plane() const { return _plane; }
  // A point of the model in the view's 2D coordinates: its dot products with the
  // plane's first and second directions.
  QELMathPoint2D ToView(const QELMathPoint& point) const;

  // The part document (no reference given) and its part feature, which the view links.
  QELDocument* PartDocument() const;
  QELISpecObject_var PartFeature() const;
  // The product the part is instantiated by: empty when the view shows the part itself.
  const QELIProduct_var& Product() const { return _product; }

  // The part's (first) body as the view's generation read it, its faces and edges.
  const QELBody_var& Body() const { return _body; }
  std::vector<QELFace_var> Faces() const;
  std::vector<QELEdge_var> Edges() const;
  // Faces whose surface is of a kind ("QELCylinder", "QELPlane", "QELCone",
  // "QELSphere", "QELTorus" ...), in the body's order.
  std::vector<QELFace_var> FacesOfKind(const char* surfaceKind) const;
  // The face or edge nearest a 3D point of the model (by their 3D distance); empty
  // when the body has none.
  QELFace_var FaceNearest(const QELMathPoint& point) const;
  QELEdge_var EdgeNearest(const QELMathPoint& point) const;

  // All generated items of the view, in generation order.
  QELListValQELIDrawItem_var Items() const;
  // The generated items made from a face (QELIHlrView::SearchListDrawItemFromFace of
  // the view's product), the search table built first.
  QELListValQELIDrawItem_var ItemsOfFace(const QELFace_var& face) const;
  // The generated items made from an edge: those that come from every face the edge
  // bounds (an edge hidden behind another one is told apart from it).
  QELListValQELIDrawItem_var ItemsOfEdge(const QELEdge_var& edge) const;
  // The generated item whose curve passes nearest a 2D point of the view; empty when
  // the view has no item with a curve.
  QELIDrawItem_var ItemNearest(const QELMathPoint2D& point) const;

  // The geometry factory of the drawing, where generated curves are made (no reference
  // given); null when the view has none.
  QELGeoFactory* CurveFactory() const;
  // A new generated edge of the view carrying the curve (of CurveFactory), made by the
  // view's element factory without joining the view's items; empty for a null curve.
  QELIDrawItem_var DetachedItem(QELPCurve* curve) const;

 private:
  struct Part;
  void BuildPart(QELAnnTestModel model);
  bool PlaceInProduct(const QELMathTransformation& placement);
  void GenerateView();

  std::unique_ptr<Part> _part;  // outlives the drawing: declared first
  std::unique_ptr<QELGenDrwTestView> _drawing;
  QELMathPlane _plane;
  QELIProduct_var _product;
  QELBody_var _body;
};
