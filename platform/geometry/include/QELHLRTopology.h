// What a hidden-line result is made of. A result edge is one projected edge of the
// model (all the visible and hidden pieces of one model edge) or one silhouette (the
// outline of a curved face as seen from the view). A result face stands for a model
// face of the body and gives its boundary as loops of coedges, for callers that draw
// faces (section cuts, skins). All of them belong to the result browser that made
// them and live as long as its result.
#pragma once

#include <vector>

class QELEdge;
class QELFace;
class QELHLRCurve;
class QELHLRFace;
struct QELHLRBodyData;

class QELHLREdge {
 public:
  enum Nature { Sharp = 0, Smooth = 1, Silhouette = 2, SilhouetteOnEdge = 3 };

  QELHLREdge(QELHLRBodyData* body, Nature nature, int modelEdge, int silhouetteFace);
  QELHLREdge(const QELHLREdge&) = delete;
  QELHLREdge& operator=(const QELHLREdge&) = delete;

  Nature GetNature() const { return _nature; }
  // A silhouette, inside a face or lying on a smooth or seam edge of it.
  int IsSilhouette() const { return _nature >= Silhouette ? 1 : 0; }
  // On a model edge whose two faces meet tangentially.
  int IsSmooth() const;
  // The model edge the edge lies on (the seam or smooth edge under a silhouette too);
  // null for a silhouette inside a face.
  QELEdge* GetEdge() const;
  // The face a silhouette outlines; null for other edges.
  QELFace* GetSilhouetteFace() const;
  // The projected curve shared by the pieces (null when nothing was computed).
  QELHLRCurve* GetCurve() const { return _curve; }
  // Faces of the body bordering the edge (one for a silhouette), from 1.
  int GetCountFaces() const { return static_cast<int>(_faces.size()); }
  QELHLRFace* GetFace(int index) const;
  // Largest jump of normal curvature across the edge between its two faces, on a few
  // points along it; 0 for an edge with fewer than two faces. The walk stops at the
  // first point whose jump is above tolerance.
  double GetCurvatureStep(double tolerance) const;

  // Pieces: ranges of the projected curve with one visibility, ordered along it.
  struct Piece {
    double start;
    double end;
    int visibility;  // 0 visible, 1 hidden, 2 not computed
  };
  const std::vector<Piece>& GetPieces() const { return _pieces; }

  // For the result's builder.
  void SetCurve(QELHLRCurve* curve);  // takes over one reference
  std::vector<Piece>& ChangePieces() { return _pieces; }
  void AddFace(int faceIndex);
  const std::vector<int>& GetFaceIndices() const { return _faces; }
  int GetModelEdgeIndex() const { return _modelEdge; }
  int GetSilhouetteFaceIndex() const { return _silhouetteFace; }
  ~QELHLREdge();

 private:
  QELHLRBodyData* _body;
  Nature _nature;
  int _modelEdge;       // index in the body's edge map, 0 for none
  int _silhouetteFace;  // index in the body's face map, 0 for none
  QELHLRCurve* _curve = nullptr;
  std::vector<Piece> _pieces;
  std::vector<int> _faces;
};

class QELHLRCoedge {
 public:
  QELHLRCoedge(QELEdge* edge, int sense, double start, double end, QELHLRCurve* curve);
  QELHLRCoedge(const QELHLRCoedge&) = delete;
  QELHLRCoedge& operator=(const QELHLRCoedge&) = delete;
  ~QELHLRCoedge();

  // The model edge the coedge uses.
  QELEdge* GetAssociatedEdge() const { return _edge; }
  // 1 when the loop runs along the edge's curve, -1 when against it.
  int GetSense() const { return _sense; }
  // Range of the curve used, in the curve's own direction (start below end).
  double GetStartParam() const { return _start; }
  double GetEndParam() const { return _end; }
  // The edge's 3D curve in the model space of the view.
  QELHLRCurve* GetCurve() const { return _curve; }

 private:
  QELEdge* _edge;
  int _sense;
  double _start;
  double _end;
  QELHLRCurve* _curve;
};

class QELHLRLoop {
 public:
  QELHLRLoop() = default;
  QELHLRLoop(const QELHLRLoop&) = delete;
  QELHLRLoop& operator=(const QELHLRLoop&) = delete;
  ~QELHLRLoop();

  // Coedges in the order the loop runs; the loop keeps them.
  void GetCoedges(std::vector<QELHLRCoedge*>& coedges) const;
  int GetCountCoedges() const { return static_cast<int>(_coedges.size()); }
  // 1 for the face's outer loop.
  int IsOuter() const { return _outer; }

  void Append(QELHLRCoedge* coedge) { _coedges.push_back(coedge); }
  void SetOuter(int outer) { _outer = outer; }

 private:
  std::vector<QELHLRCoedge*> _coedges;
  int _outer = 0;
};

class QELHLRFace {
 public:
  QELHLRFace(QELHLRBodyData* body, int faceIndex);
  QELHLRFace(const QELHLRFace&) = delete;
  QELHLRFace& operator=(const QELHLRFace&) = delete;
  ~QELHLRFace();

  // The model face.
  QELFace* GetFace() const;
  // Its loops, outer loop first; made on first call and kept by the face.
  void GetLoops(std::vector<QELHLRLoop*>& loops);
  int GetIndex() const { return _index; }

 private:
  QELHLRBodyData* _body;
  int _index;
  bool _loopsMade = false;
  std::vector<QELHLRLoop*> _loops;
};
