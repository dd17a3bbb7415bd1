// The operators of the geometry stand-in: prisms, booleans and relimitation with
// history, skins from planar curves, wires on skins and their splitting, clones and
// transformed copies, projections of curves on surfaces, canonical recognition of
// curves, shell bodies and plane sections. An operator is made, run once, read and
// deleted by its caller; what it makes belongs to its factory. Failures of the
// modeler raise a QELTopOpIntError.
#pragma once

#include <vector>

#include "QELError.h"
#include "QELMathDirection.h"
#include "QELMathTransformation.h"
#include "QELTypes.h"

class QELGeoFactory;
class QELGeometry;
class QELCurve;
class QELSurface;
class QELPlane;
class QELPCurve;
class QELBody;
class QELFace;
class QELEdge;
class QELVexoJournalList;

// The error of the topological operators: the modeler could not compute.
class QELTopOpIntError : public QELError {
  QEL_DECLARE_CLASS
 public:
  explicit QELTopOpIntError(const char* text = "");
  QELError* CloneSelf() const override;
  // What went wrong, in the modeler's words.
  const char* GetText() const { return _text.c_str(); }

 private:
  std::string _text;
};

enum QELBoolType { QELBoolUnion = 0, QELBoolIntersection = 1, QELBoolSubtraction = 2 };

// Base of the operators: the factory they make objects in and the journal they
// record into (none: nothing recorded).
class QELGeoOperator {
 public:
  QELGeoOperator(QELGeoFactory* factory, QELVexoJournalList* journal);
  QELGeoOperator(const QELGeoOperator&) = delete;
  QELGeoOperator& operator=(const QELGeoOperator&) = delete;
  virtual ~QELGeoOperator();
  QELGeoFactory* GetFactory() const { return _factory; }
  QELVexoJournalList* GetJournal() const { return _journal; }

 protected:
  QELGeoFactory* _factory = nullptr;  // one reference held
  QELVexoJournalList* _journal = nullptr;
};

// A prism swept from planar profile curves (3D curves or curves on the plane) along a
// direction, between two lengths from the profile plane. A closed profile gives a solid,
// an open one a skin. The journal reports, for each profile curve, the faces
// generated from it.
class QELDynCreatePrism : public QELGeoOperator {
 public:
  QELDynCreatePrism(QELGeoFactory* factory, const QELMathDirection& direction,
                    const std::vector<QELGeometry*>& profile, QELPlane* plane,
                    QELVexoJournalList* journal);
  // index 0: start limit, 1: end limit; lengths along the direction from the profile
  // (mode 1, the only one: an offset length). Defaults 0 and 1.
  void SetLimit(int index, double length, int mode = 1);
  // Raises QELTopOpIntError when the profile cannot be swept.
  HRESULT Run();
  QELBody* GetResult() const { return _result; }

 private:
  QELMathDirection _direction;
  std::vector<QELGeometry*> _profile;
  QELPlane* _plane = nullptr;
  double _limits[2] = {0.0, 1.0};
  QELBody* _result = nullptr;
};

// A boolean of two bodies with history: union, intersection (common) or subtraction
// (the first minus the second).
class QELDynCreateBoolean : public QELGeoOperator {
 public:
  QELDynCreateBoolean(QELGeoFactory* factory, int type, QELBody* body1, QELBody* body2,
                      QELVexoJournalList* journal);
  HRESULT Run();
  QELBody* GetResult() const { return _result; }

 private:
  int _type;
  QELBody* _bodies[2];
  QELBody* _result = nullptr;
};

class QELTopBooleanOperator : public QELGeoOperator {
 public:
  QELTopBooleanOperator(QELGeoFactory* factory, QELVexoJournalList* journal,
                        QELBody* creationBody = nullptr);
  // Relimits body by tool and answers a new body (possibly without cells when
  // nothing is left). A skin tool (faces) is taken as its whole plane and cuts: the
  // result is the body's section faces in that plane (either side), each section edge
  // journaled as generated from the faces of body it lies on. A solid tool: side 1
  // keeps what lies inside the tool (common), -1 what lies outside (subtraction).
  // Null arguments or a side other than 1 and -1: null. Modeler failure: raises.
  QELBody* RelimitBody(QELBody* tool, QELBody* body, int side);
};

// A planar skin bounded by closed loops of curves on one plane (QELPCurve on a plane
// support, or 3D curves in one plane). The first loop is the outer boundary; more loops
// are holes. limits may be null (the curves' own limits); flag 1 orients the loops
// itself (the only mode).
class QELSkinOperator : public QELGeoOperator {
 public:
  QELSkinOperator(QELGeoFactory* factory, int count, QELGeometry* const* curves,
                  const double* limits, int flag, QELVexoJournalList* journal);
  QELSkinOperator(QELGeoFactory* factory, const std::vector<QELGeometry*>& curves,
                  QELVexoJournalList* journal = nullptr);
  void AddInternalLoop(int count, QELGeometry* const* curves);
  void AddInternalLoop(const std::vector<QELGeometry*>& curves);
  // Raises QELTopOpIntError when the loops do not make a face.
  HRESULT Run();
  QELBody* GetResult() const { return _result; }

 private:
  std::vector<std::vector<QELGeometry*>> _loops;
  QELBody* _result = nullptr;
};

// Operations on bodies of a factory.
class QELTopologicalOperator : public QELGeoOperator {
 public:
  explicit QELTopologicalOperator(QELGeoFactory* factory, QELVexoJournalList* journal = nullptr);
  void SetCreationBody(QELBody* body) { _creationBody = body; }
  QELBody* GetCreationBody() const { return _creationBody; }
  // Removes body (and its cells) from the factory; E_INVALIDARG for null.
  HRESULT RemoveBody(QELBody* body);
  // Common part and difference (body1 minus body2) of two bodies, skins included.
  QELBody* Inter(QELBody* body1, QELBody* body2);
  QELBody* Diff(QELBody* body1, QELBody* body2);
  // Splits the edges of wire at the boundary of face (both on one plane); the wire
  // body then holds the pieces in order along the wire, and locations one code per
  // piece: -1 inside the face, 1 outside, 0 on its boundary. E_INVALIDARG for null or
  // a wire without edges; raises on a modeler failure.
  HRESULT SplitWire(QELBody* wire, QELFace* face, int& count, std::vector<short>& locations);
  // Takes edge out of its wire body and out of the factory.
  HRESULT DestroyEdge(QELEdge* edge);

 private:
  QELBody* _creationBody = nullptr;
};

// A wire body of one curve (a 3D curve, or a curve on the skin's plane).
class QELWireOperator : public QELGeoOperator {
 public:
  QELWireOperator(QELGeoFactory* factory, QELGeometry* curve, QELBody* skin,
                  QELVexoJournalList* journal = nullptr);
  HRESULT Run();
  QELBody* GetWire() const { return _wire; }

 private:
  QELGeometry* _curve;
  QELBody* _skin;
  QELBody* _wire = nullptr;
};

// Copies (clone) or transformed copies of objects: curves, curves on surfaces,
// surfaces and bodies, made in the operator's factory (which may differ from theirs).
class QELCloneManager : public QELGeoOperator {
 public:
  explicit QELCloneManager(QELGeoFactory* target);
  void Add(QELGeometry* object);
  HRESULT Run();
  // The copy of an added object, or null.
  QELGeometry* ReadImage(QELGeometry* object) const;

 protected:
  QELCloneManager(QELGeoFactory* target, const QELMathTransformation& transformation);
  std::vector<QELGeometry*> _objects;
  std::vector<QELGeometry*> _images;
  QELMathTransformation _transformation;
};

class QELTransfoManager : public QELCloneManager {
 public:
  QELTransfoManager(QELGeoFactory* target, const QELMathTransformation& transformation);
};

// Projection of a curve on a surface (a plane) along its normal. The solutions are
// curves on the surface, recognized as QELPLine, QELPCircle, QELPEllipse or QELPSpline.
class QELProjectionCrvSur : public QELGeoOperator {
 public:
  QELProjectionCrvSur(QELGeoFactory* factory, QELGeometry* curve, QELSurface* surface);
  HRESULT Run();
  int GetNbSolutions() const { return static_cast<int>(_solutions.size()); }
  // Solution index (from 0), owned by the factory; null out of range.
  QELPCurve* GetSolution(int index) const;

 private:
  QELGeometry* _curve;
  QELSurface* _surface;
  std::vector<QELPCurve*> _solutions;
};
QELProjectionCrvSur* CreateProjection(QELGeoFactory* factory, QELGeometry* curve,
                                      QELSurface* surface);

// Recognition of a curve as a line, circle or ellipse within a tolerance.
class QELCurveToCanonic : public QELGeoOperator {
 public:
  QELCurveToCanonic(QELGeoFactory* factory, QELCurve* curve, double tolerance);
  // S_OK with a result, S_FALSE when the curve is no canonical curve.
  HRESULT Run();
  // The canonical curve (the curve itself when already canonical), or null.
  QELCurve* GetResult() const { return _result; }

 private:
  QELCurve* _curve;
  double _tolerance;
  QELCurve* _result = nullptr;
};
QELCurveToCanonic* CreateCurveToCanonic(QELGeoFactory* factory, QELCurve* curve,
                                        double tolerance = 0.001);

// A skin body holding copies of faces.
class QELDynCreateShellBody : public QELGeoOperator {
 public:
  QELDynCreateShellBody(QELGeoFactory* factory, const std::vector<QELFace*>& faces,
                        QELVexoJournalList* journal);
  HRESULT Run();
  QELBody* GetResult() const { return _result; }

 private:
  std::vector<QELFace*> _faces;
  QELBody* _result = nullptr;
};

// The section of a body by a surface (or by a skin body): a wire body of the section
// edges; the journal reports each edge as generated from the faces it cuts.
class QELDynCreateIntersectionSurBody : public QELGeoOperator {
 public:
  QELDynCreateIntersectionSurBody(QELGeoFactory* factory, QELSurface* surface, QELBody* body,
                                  QELVexoJournalList* journal);
  QELDynCreateIntersectionSurBody(QELGeoFactory* factory, QELBody* tool, QELBody* body,
                                  QELVexoJournalList* journal);
  // S_OK; raises on a modeler failure. No common point gives a body without cells.
  HRESULT Run();
  QELBody* GetResult() const { return _result; }

 private:
  QELSurface* _surface = nullptr;
  QELBody* _tool = nullptr;
  QELBody* _body;
  QELBody* _result = nullptr;
};
// The hybrid intersection of two bodies (a skin and a shell): the section wire.
QELDynCreateIntersectionSurBody* CreateHybIntersect(QELGeoFactory* factory, QELBody* body1,
                                                    QELBody* body2,
                                                    QELVexoJournalList* journal = nullptr);
