// A face of a section tool that comes from the section profile, with what it stands
// for: the tool body, the profile line and the tool's position.
#pragma once

#include "QELILinkableObject.h"
#include "QELISpecObject.h"
#include "QELMathTransformation.h"
#include "QELTopologyHandles.h"
#include "QELVar.h"

class QELGeometry;

class QELDrwFunctionalFace {
 public:
  QELGeometry* face = nullptr;
  QELILinkableObject_var linkable;
  QELBody_var body;
  QELBaseUnknown_var object;
  int flag = 0;        // 1 for the faces of section tools
  int lineNumber = 0;  // profile line, 0 when none
  QELISpecObject_var sketchLine;
  QELMathTransformation* toolTransformation = nullptr;  // not owned
};
