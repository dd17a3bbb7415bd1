// The document services of a drawing document ("QELDrawing"): its drawing root,
// asked for an interface.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

// Code extension of "QELDrawing".
class QELEDftDocumentServices : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDftDocumentServices: E_FAIL when the document has no drawing root.
  HRESULT GetDocumentRoot(IID iid, void** root);
};
