// The benchmarks' large plate: 1000 x 1000 x 20, 20 x 20 through holes of radius 10 on
// a 50 pitch, their top edges filleted with radius 2 (6 + 400 x 2 = 806 faces), its
// edges' regularity set. Shared by the hidden-line and the sheet benchmarks.
#pragma once

class QELBody;
class QELGeoFactory;

// The plate as a new body of the factory (the factory's).
QELBody* QELBenchPlate(QELGeoFactory* factory);
