// Topology of the geometry stand-in: bodies and their cells (vertices, edges,
// faces, volumes). A cell belongs to the body it was explored from; the same
// underlying shape in two bodies gives two cells, which IsSameShape tells apart
// from IsEqual (identity).
#pragma once

#include <vector>

#include "QELGeometry.h"
#include "QELMathPoint.h"

class QELBody;
class QELCurve;
class QELSurface;
class QELMathBox;
class TopoDS_Shape;

// What bodies and cells share: a dimension and a bounding box.
class QELTopObject : public QELGeometry {
  QEL_DECLARE_CLASS
 public:
  // 0 vertex, 1 edge, 2 face, 3 volume; a body answers its highest cell dimension
  // (-1 when it has no cell).
  virtual int GetDimension() const = 0;
  // E_FAIL (box left empty) for a shape without geometry.
  HRESULT GetBoundingBox(QELMathBox& box) const;

 protected:
  explicit QELTopObject(QELGeoFactory* factory) : QELGeometry(factory) {}
};

class QELCell : public QELTopObject {
  QEL_DECLARE_CLASS
 public:
  // The body the cell was explored from; null once that body is gone.
  QELBody* GetBody() const { return _body; }
  // The cells of the same body bounding this one (dimension one lower; none for a vertex).
  void GetBoundedCells(std::vector<QELCell*>& cells) const;
  // The cells of the same body that this one bounds (faces of an edge, edges of a vertex).
  void GetNeighbourCells(std::vector<QELCell*>& cells) const;
  // 1 when body holds the same underlying shape as one of its cells.
  int BelongsTo(const QELBody* body) const;
  // 1 when other stands for the same underlying shape (orientation ignored).
  int IsSameShape(const QELCell* other) const;
  // The geometry the cell lies on: an edge's curve, a face's surface (owned by the
  // factory, no reference added); null for vertices, volumes and cells without one.
  QELGeometry* GetGeometry() const;

  struct Impl;
  Impl* GetImplData() const { return _data; }

 protected:
  QELCell(QELGeoFactory* factory, QELBody* body);
  ~QELCell() override;

 private:
  friend class QELBody;
  friend class QELGeoFactory;
  friend void QELOccResetBody(QELBody* body, const TopoDS_Shape& shape,
                              const std::vector<ULONG>* cellTags);
  // A cell that outlives its factory (held by a connector, say) forgets the body,
  // curve and surface that die with the factory: it then answers none of them.
  void DetachFromFactory();
  QELBody* _body = nullptr;
  Impl* _data = nullptr;
};

class QELVertex : public QELCell {
  QEL_DECLARE_CLASS
 public:
  QELVertex(QELGeoFactory* factory, QELBody* body) : QELCell(factory, body) {}
  int GetDimension() const override { return 0; }
  QELMathPoint GetPoint() const;
};

class QELEdge : public QELCell {
  QEL_DECLARE_CLASS
 public:
  QELEdge(QELGeoFactory* factory, QELBody* body) : QELCell(factory, body) {}
  int GetDimension() const override { return 1; }
  // The 3D curve of the edge limited to the edge (a QELLine, QELCircle, QELEllipse
  // or a general QELCurve), made once and owned by the factory; null for an edge
  // without a 3D curve.
  QELCurve* GetCurve() const;
  // The start and end vertices in the edge's own orientation (null when missing).
  void GetVertices(QELVertex*& start, QELVertex*& end) const;
  // Start and end points of the edge; E_FAIL for an edge without a curve.
  HRESULT GetExtremities(QELMathPoint& start, QELMathPoint& end) const;
  // The faces of the edge's body that the edge bounds.
  void GetFaces(std::vector<class QELFace*>& faces) const;
};

class QELFace : public QELCell {
  QEL_DECLARE_CLASS
 public:
  QELFace(QELGeoFactory* factory, QELBody* body) : QELCell(factory, body) {}
  // Also a kind of "QELCXFace": every face is the modeler's own topology.
  int IsAKindOf(const char* name) const override;
  int GetDimension() const override { return 2; }
  // The surface of the face (a QELPlane, QELCylinder, QELCone, QELSphere, QELTorus
  // or a general QELSurface) limited to the face's parameter box; owned by the factory.
  QELSurface* GetSurface() const;
  // 0 when the face's outward side is against the surface's natural normal.
  int IsSameOrientation() const;
  // Parameter box of the face on its surface.
  HRESULT GetLimits(double& uMin, double& uMax, double& vMin, double& vMax) const;
  // The edges bounding the face.
  void GetEdges(std::vector<QELEdge*>& edges) const;
};

class QELVolume : public QELCell {
  QEL_DECLARE_CLASS
 public:
  QELVolume(QELGeoFactory* factory, QELBody* body) : QELCell(factory, body) {}
  int GetDimension() const override { return 3; }
};

// The class identifier a body answers with itself (objects standing for a body, such
// as an Elder solid, answer it with theirs).
QEL_DEFINE_IID(QELBody, "D5CC6B50-4A39-0000-0280-020B41000010");

// A body: solids, a skin (faces), wires or points, with all its cells.
class QELBody : public QELTopObject {
  QEL_DECLARE_CLASS
 public:
  static const IID& ClassId() { return IID_QELBody; }
  HRESULT QueryInterface(const IID& iid, void** out) override;
  using QELBaseUnknown::QueryInterface;
  int GetDimension() const override;
  // Also a kind of "QELCXBody": every body is the modeler's own topology.
  int IsAKindOf(const char* name) const override;
  // The cells of a dimension (-1 for all), in a stable exploration order (vertices,
  // edges, faces, volumes for -1).
  void GetAllCells(std::vector<QELCell*>& cells, int dimension = -1) const;
  int GetNbCells(int dimension = -1) const;
  // The cell of the body with tag, or null.
  QELCell* FindCellFromTag(ULONG tag) const;
  // Count of domains (connected solids, shells, wires or points at the top level) and
  // the cells of domain index (from 0) of the body's dimension.
  int GetNbDomains() const;
  void GetDomainCells(int index, std::vector<QELCell*>& cells) const;

  struct Impl;
  Impl* GetImplData() const { return _data; }

  // Made empty by the factory and the operators, which then give it its shape.
  explicit QELBody(QELGeoFactory* factory);

 protected:
  ~QELBody() override;

 private:
  Impl* _data = nullptr;
};
