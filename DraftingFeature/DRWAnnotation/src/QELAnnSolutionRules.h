// The dimension rules of the decision expert's solution search: the types one reading
// or a pair of readings allows, each with the mask of the representation modes to try.
#pragma once

#include "QELAnnReport.h"
#include "QELRawColl.h"
#include "QELTypes.h"

// Bits of a representation mask.
enum QELAnnReprMask : int {
  QELAnnMaskElement = 1,     // along the element (mode 3)
  QELAnnMaskHorizontal = 2,  // the view's horizontal (mode 1)
  QELAnnMaskVertical = 4,    // the view's vertical (mode 2)
  QELAnnMaskTrue = 8,        // true dimension (mode 5)
};

// Types and masks for count (1 or 2) reports; E_FAIL for the readings no type fits.
HRESULT ProposeSolutionTypes(int count, const QELAnnReport* reports, int& preferred,
                             QELRawCollint& types, QELRawCollint& masks);
// The code a validated mask is reported with.
int RepresentationCode(int mask);
// The mask a queried representation stands for; 0 for an unknown one.
int RepresentationMask(int representation);
