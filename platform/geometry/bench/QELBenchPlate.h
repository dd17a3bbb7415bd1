// The benchmarks' large plate: 1000 x 1000 x 20 by default, n x n through holes of
// radius 10 on a 50 pitch (20 x 20 by default; the plate grows with n), their top edges
// filleted with radius 2 (6 + n x n x 2 faces), its edges' regularity set. Shared by
// the hidden-line and the sheet benchmarks and by the tests that need a large part.
#pragma once

class QELBody;
class QELGeoFactory;

// The plate as a new body of the factory (the factory's).
QELBody* QELBenchPlate(QELGeoFactory* factory, int holesPerSide = 20);

// The body with every face's surface and every edge's curve converted to B-splines by
// the geometry engine's NURBS conversion, as a new body of the factory; its edges'
// regularity set. Null for a null body or when the conversion fails.
QELBody* QELBenchBSplineBody(QELGeoFactory* factory, QELBody* body);
