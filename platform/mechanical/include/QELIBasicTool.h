// A body of a part seen as a tool of the mechanical modeler: what a pick on a body, or
// a view of one body, names. A part's bodies are its geometric bodies here, so every
// body answers it.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIBasicTool, "B2D7E4C1-58A3-4F0E-9C16-7A3E20F95D48");

class QELIBasicTool : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIBasicTool, QELBaseUnknown)
  // The body the tool makes (the QELBody itself), no reference added.
  virtual QELBaseUnknown* GetResultBody() = 0;
};

QEL_DECLARE_HANDLE(QELIBasicTool, QELBaseUnknown);
