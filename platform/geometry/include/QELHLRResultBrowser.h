// The result of one hidden-line computation, body by body. Select a body by the
// identifier AddBody gave it, then walk its result edges and, within each, its
// pieces; the queries about "the piece" answer for the current one:
//
//   browser->SelectBody(id);
//   if (browser->HasCurrent()) do { do { ...piece... } while (browser->NextPiece()); }
//   while (browser->NextEdge());
#pragma once

#include <memory>
#include <vector>

#include "QELHLRTopology.h"

class QELCell;
class QELGeoFactory;
class QELSurface;
struct QELHLRResultData;

class QELHLRResultBrowser {
 public:
  explicit QELHLRResultBrowser(QELHLRResultData* data);  // takes ownership
  QELHLRResultBrowser(const QELHLRResultBrowser&) = delete;
  QELHLRResultBrowser& operator=(const QELHLRResultBrowser&) = delete;
  ~QELHLRResultBrowser();

  // Where the caller puts the result: a factory (one reference held) and the view's
  // plane. The curves are already exact in view-plane coordinates; these are kept
  // for the caller (GetOutputFactory, GetOutputPlane).
  void SetOutput(QELGeoFactory* factory, QELSurface* plane);
  QELGeoFactory* GetOutputFactory() const { return _factory; }
  QELSurface* GetOutputPlane() const { return _plane; }
  // The exact algorithm gives finished curves: nothing to prepare or smooth. Kept so
  // that callers written for polygonal engines run unchanged.
  void Prepare() {}
  void Smooth(double tolerance) { (void)tolerance; }
  // 1 when the result holds what the computation made (always, once computed).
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
  // The result curve of the piece and its range on it; null without a curve.
  QELHLRCurve* GetResultCurve(double& start, double& end) const;

  // Every model face of the selected body, in the body's order (made on demand).
  void GetFaces(std::vector<QELHLRFace*>& faces);
  // The edges of the selected body.
  QELHLREdge* GetEdge(int index) const;  // from 1

 private:
  QELHLRResultData* _data;
  QELGeoFactory* _factory = nullptr;
  QELSurface* _plane = nullptr;
  QELHLRBodyData* _body = nullptr;
  size_t _edge = 0;
  size_t _piece = 0;
};
