// A 2D wireframe element: what a sketch is drawn with (points, lines, circles). Callers
// only ask an object whether it is one, to tell sketch geometry from anything else.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELI2DWFGeometry, "3C1D5AA1-8E2F-4B71-9A04-6F2B1C7D0E11");

class QELI2DWFGeometry : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELI2DWFGeometry, QELBaseUnknown)
};

QEL_DECLARE_HANDLE(QELI2DWFGeometry, QELBaseUnknown);
