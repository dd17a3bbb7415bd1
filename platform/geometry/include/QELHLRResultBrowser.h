// The result of one hidden-line computation, body by body. Select a body by the
// identifier AddBody gave it, then walk its result edges and, within each, its
// pieces; the queries about "the piece" answer for the current one:
//
//   browser->SelectBody(id);
//   if (browser->HasCurrent()) do { do { ...piece... } while (browser->NextPiece()); }
//   while (browser->NextEdge());
//
// With an output (SetOutput, then Build), every piece also has its own 2D curve made
// in the output factory on the output plane (GetResultPCurve).
#pragma once

#include <memory>
#include <vector>

#include "QELHLRTopology.h"

class QELCell;
class QELGeoFactory;
class QELPCurve;
class QELSurface;
struct QELHLRResultData;

class QELHLRResultBrowser {
 public:
  explicit QELHLRResultBrowser(QELHLRResultData* data);  // takes ownership
  QELHLRResultBrowser(const QELHLRResultBrowser&) = delete;
  QELHLRResultBrowser& operator=(const QELHLRResultBrowser&) = delete;
  // The curves Build made that nobody else holds any more (only the factory and the
  // browser) are removed from the output factory: a result released leaves in the
  // factory only the curves its callers kept.
  ~QELHLRResultBrowser();

  // Where Build puts the result geometry: a factory (one reference held) and a plane
  // of that factory parallel to the view (the view's plane; any orientation of its
  // directions U, V in it). Takes effect at the next Build.
  void SetOutput(QELGeoFactory* factory, QELSurface* plane);
  QELGeoFactory* GetOutputFactory() const { return _factory; }
  QELSurface* GetOutputPlane() const { return _plane; }
  // The exact algorithm gives finished curves: nothing to prepare or smooth. Kept so
  // that callers written for polygonal engines run unchanged.
  void Prepare() {}
  void Smooth(double tolerance) { (void)tolerance; }
  // Makes the result geometry of every piece of every body: a QELPLine, QELPCircle,
  // QELPEllipse or QELPSpline recognised from the projected piece, limited to the
  // piece, in the output factory, supported by the output plane, in the coordinates
  // (u, v) = (P·U, P·V) of the piece's projected points P (dot products with the
  // plane's directions, not relative to its origin); a spline only when the piece is
  // no line, circle or ellipse. The curves of an earlier Build are dropped first (see
  // the destructor). Answers 1 when done (also without an output: nothing to make,
  // and for a result without computation, whose pieces have no curve), 0 when the
  // output plane is not a plane or a curve cannot be made (no curve is then kept).
  int Build();

  // Body selection. Throws QELHLRInputError for an identifier the computation did
  // not have. The walk starts at the first piece of the first edge.
  void SelectBody(int bodyId);
  int GetSelectedBody() const;
  int GetCountEdges() const;

  // The walk: HasCurrent is 0 when the body has no piece. NextPiece moves within the
  // edge (0 at its end, the position unchanged); NextEdge moves to the first piece of
  // the next edge (0 at the last edge).
  int HasCurrent() const;
  int NextPiece();
  int NextEdge();

  // The current edge and piece.
  QELHLREdge* GetCurrentEdge() const;
  const QELHLREdge::Piece* GetCurrentPiece() const;
  // 1 when the piece is a silhouette (its original cell is then the face).
  int IsOnSilhouette() const;
  // 1 when the piece lies on a model edge between tangent faces.
  int IsOnSmoothEdge() const;
  // 0 visible, 1 hidden, 2 not computed (no real computation); -1 without a piece.
  int GetVisibility() const;
  // Bordering faces, from 1.
  int GetCountFaces() const;
  QELHLRFace* GetFace(int index) const;
  // The original 3D cell: the model edge, or the face for a silhouette.
  QELCell* GetGeometry3D() const;
  // The result curve of the piece and its range on it; null without a curve. Every
  // piece of one result edge shares the edge's curve.
  QELHLRCurve* GetResultCurve(double& start, double& end) const;
  // The piece's own curve made by Build and its limits (start below end); null before
  // a Build with an output, or without a curve. The browser holds a reference until
  // the result is released; a caller keeping the curve takes its own (QELPCurve_var).
  QELPCurve* GetResultPCurve(double& start, double& end) const;

  // Every model face of the selected body, in the body's order (made on demand).
  void GetFaces(std::vector<QELHLRFace*>& faces);
  // The edges of the selected body.
  QELHLREdge* GetEdge(int index) const;  // from 1

 private:
  void DropCurves();

  QELHLRResultData* _data;
  QELGeoFactory* _factory = nullptr;
  QELSurface* _plane = nullptr;
  QELHLRBodyData* _body = nullptr;
  size_t _edge = 0;
  size_t _piece = 0;
};
