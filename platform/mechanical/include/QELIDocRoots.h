// The roots of a document: the objects a whole document stands for when something is
// made of it (a drawing view of a part shows its part feature; one of an assembly its
// root products). Part and product documents answer it.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIDocRoots, "029FAFFF-F509-4C83-A82C-7A80403FBD1E");

class QELIDocRoots : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDocRoots, QELBaseUnknown)
  // The roots in the document's order (a part: its part feature; a product document:
  // its products that have no parent); an empty list when the document holds none.
  virtual HRESULT GiveDocRoots(QELListValQELBaseUnknown_var& roots) = 0;
};

QEL_DECLARE_HANDLE(QELIDocRoots, QELBaseUnknown);
