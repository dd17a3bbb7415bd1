// The current selection of an editor: the objects the user picked, in picking order,
// each once. The selection holds a reference on each of them.
#pragma once

#include "QELListValQELBaseUnknown_var.h"

class QELBaseUnknown;

class QELCSO {
 public:
  // Null and objects already selected are ignored.
  void AddElement(QELBaseUnknown* element);
  // E_FAIL when the object was not selected.
  HRESULT RemoveElement(QELBaseUnknown* element);
  void Empty();
  int GetSize() const { return _elements.Size(); }
  int IsEmpty() const { return _elements.Size() == 0 ? 1 : 0; }
  // Positions count from 1; null outside. No reference added.
  QELBaseUnknown* GetElement(int position) const;

 private:
  QELListValQELBaseUnknown_var _elements;
};
