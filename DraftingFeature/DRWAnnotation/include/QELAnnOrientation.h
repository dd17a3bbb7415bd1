// Orientation services shared by the dimension descriptions, experts and measures:
// point identity within the drafting tolerance, the rules that make dimension lines,
// extension lines and normals read in one direction, the reference angle of a leader,
// whether a cylinder's axis lies in a section plane, and the measure plane of a
// true-length dimension. 2D points and vectors are pairs of doubles; angles are in
// radians.
#pragma once

#include "QELTypes.h"

class QELBaseUnknown_var;
class QELCell_var;
class QELGeometry;
class QELI2DCurve_var;
class QELMathPlane;
class QELMathTransformation;

// True (1) when the two 2D points (two doubles each) are closer than the length
// tolerance; 0 otherwise, and for a null point.
int AreIdentical(const double* p, const double* q);

// Turns v to the reading direction: a vector whose angle from (1, 0) lies in
// (pi/2, 3pi/2] is reversed and the result is 1; otherwise v is kept and the result 0.
int AnnOrientVector(double* v);

// Orders the ends of a dimension line of kind 1 or 4 so that it reads forwards: when
// p2 - p1 reads backwards, order1 = 2, order2 = 1 and side = 3 - side, else order1 = 1
// and order2 = 2; the result is 1. 0, nothing changed, for another kind or ends at most
// 0.001 or at least 100000 apart. The centre takes no part.
int AnnOrientDimLine(int kind, const double* p1, const double* p2, const double* centre,
                     int& order1, int& order2, int& side);

// For extension line 1 (and 2 when count is 2) orders the pair (reference r, dimension
// point d) about its centre c: exchanged (outA = d, outB = r, order 2) when d turns
// clockwise from r, else kept (order 1). 0 at the first line whose points lie within the
// tolerance of its centre; 1 otherwise (counts other than 1 and 2 do nothing).
int AnnOrientExtLine(int count, const double* r1, const double* d1, const double* c1,
                     const double* r2, const double* d2, const double* c2, int& order1, int& order2,
                     double* out1a, double* out1b, double* out2a, double* out2b);

// The reference angle of a leader: the angle theta from the normal (-e.y, e.x) to f in
// [0, 2pi), turned by pi when pi/2 < theta < 3pi/4; 0 when either vector is not longer
// than the tolerance.
double AnnAngleRefLdr(const double* e, const double* f);

// The unit direction of (x, y) turned into the reading half-plane: (1, 0) when y is
// negligible, (0, 1) when x is, else (x, y) or (-x, -y) so that y > 0. Two doubles out.
void AnnOrientNormal(double x, double y, double* direction);

// The (u, v) of the start and of the end of a curve drawn on a surface; E_FAIL, the
// points untouched, for anything else or a null point.
HRESULT GetCurveExtremities(QELGeometry* curve, double* start, double* end);

// 1 when the cell is a cylindrical face whose axis lies in the section plane drawn by
// the sketch curve (the plane through the curve's chord and the sketch normal, carried
// by the inverse of transfo when one is given); else 0.
int IsAxisInSectionPlane(const QELCell_var& cell, const QELI2DCurve_var& curve,
                         const QELMathTransformation* transfo);

// The plane in which a true-length dimension measures one element (a 3D cell or a
// generated edge of the view). E_FAIL, the plane unchanged, when none is defined.
HRESULT GetRefPlane(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                    QELMathPlane& plane);
// The same for two elements; with an empty second element, the one-element form.
HRESULT GetRefPlane(const QELMathPlane& viewPlane, const QELBaseUnknown_var& first,
                    const QELBaseUnknown_var& second, QELMathPlane& plane);

// The angle (in [0, pi]) between the view plane's normal and the 2D direction of the
// measure plane carried into space (d.x U + d.y V); 0 for a null direction.
double GetForeshorteningAngle(const QELMathPlane& viewPlane, const QELMathPlane& measurePlane,
                              const double* direction);
