// One piece of a section tool: the prism that cuts what lies behind one piece of the
// section profile, with the transformation that unfolds what it cut into the plane of
// the first piece and the history of the prism's making.
#pragma once

#include <memory>

#include "QELMathTransformation.h"
#include "QELTopologyHandles.h"
#include "QELVexoJournalList.h"

class QELSectionUnitTool {
 public:
  QELSectionUnitTool();
  ~QELSectionUnitTool();
  QELSectionUnitTool(const QELSectionUnitTool&) = delete;
  QELSectionUnitTool& operator=(const QELSectionUnitTool&) = delete;

  int follows = 0;     // 0 for the first tool, 1 for every later one
  int firstPoint = 0;  // index (from 0) of the profile point where the piece starts
  int lastPoint = 0;   // index of the profile point where it ends
  QELBody_var body;    // the prism; empty when it could not be made
  std::unique_ptr<QELMathTransformation> transformation;  // none: nothing to unfold
  std::unique_ptr<QELVexoJournalList> journal;            // history of the prism
};
