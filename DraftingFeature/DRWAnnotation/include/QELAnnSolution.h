// One candidate reading of the picks in the decision expert's solution search: how each
// pick was read (one report per pick) and the dimension types that reading allows, each
// with the code of the representation modes it can be drawn in.
#pragma once

#include <vector>

#include "QELAnnReport.h"
#include "QELRawColl.h"
#include "QELVar.h"

// The representation modes a solution's type can be asked for; each value is also the
// code the search reports for the matching set of modes.
enum QELAnnRepresentation : int {
  QELAnnReprElement = 0,        // along the element only
  QELAnnReprViewReference = 1,  // along the view's horizontal and vertical
  QELAnnReprHorizontal = 2,     // along the view's horizontal only
  QELAnnReprVertical = 3,       // along the view's vertical only
  QELAnnReprTrue = 4,           // a true dimension only
  QELAnnReprAll = 5,            // along the element and the view's axes
};

// How a pick is read: as the 3D cell the view shows, or as the drawn element.
enum QELAnnSeenAs : int {
  QELAnnSeenAs3D = 0,
  QELAnnSeenAs2D = 1,
  QELAnnSeenAsOther2 = 2,
  QELAnnSeenAsOther3 = 3,
};

class QELAnnSolution {
 public:
  QELAnnSolution() = default;
  explicit QELAnnSolution(int nbSelection)
      : elements(nbSelection), nbSelection(nbSelection), reports(nbSelection) {}
  QELAnnSolution(const QELAnnSolution&) = default;
  QELAnnSolution& operator=(const QELAnnSolution&) = default;
  virtual ~QELAnnSolution() = default;

  std::vector<QELBaseUnknown_var> elements;  // one per pick, left empty
  QELRawCollint types;
  QELRawCollint codes;  // representation code of each type
  int nbSelection = 0;
  std::vector<QELAnnReport> reports;
};
