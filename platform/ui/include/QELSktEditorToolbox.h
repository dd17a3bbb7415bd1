// The sketch editor's toolbox: the object the user interface is working on (in a
// drawing editor, its drawing root). Headless: whoever opens the editor (the sample
// program, a test) sets that object.
#pragma once

#include "QELBaseUnknown.h"

class QELSktEditorToolbox {
 public:
  // The active object asked for iid: S_OK with a reference the caller releases;
  // E_FAIL (null) when there is none or it does not answer iid; E_INVALIDARG for a
  // null out pointer.
  static HRESULT GetUIActiveObject(const IID& iid, void** object);
  // Keeps a reference on the object (null: none) until another one replaces it.
  static void SetUIActiveObject(QELBaseUnknown* object);
};
