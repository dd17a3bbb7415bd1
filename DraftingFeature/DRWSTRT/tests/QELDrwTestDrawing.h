// Test stand-ins for the drawing root, its current sheet and the sheet's format:
// features of type "DrwTestDrawing" (a "DrwDrawing") answer QELIDrawing with a
// current sheet whose format has the standard the test chose.
#pragma once

#include <string>

#include "QELIContainer.h"
#include "QELISpecObject.h"

struct DrwTestSheetSetting {
  bool hasSheet = false;
  bool hasFormat = false;
  std::string standard;
};

// Makes a test drawing root in the container (its catalogs must hold the test
// catalog, which this loads) with that current sheet.
QELISpecObject_var MakeTestDrawingRoot(const QELIContainer_var& drawingContainer,
                                       const DrwTestSheetSetting& setting);
