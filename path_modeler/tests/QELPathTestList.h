// Paths for the path modeler's tests: a new list of objects holding the items in
// order, as the picking code builds one.
#pragma once

#include <initializer_list>

#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"

inline QELIUnknownList_var QELPathTestList(std::initializer_list<QELBaseUnknown*> items) {
  QELIUnknownListImpl* impl = new QELIUnknownListImpl;
  QELIUnknownList_var list(static_cast<QELBaseUnknown*>(impl));
  impl->Release();
  unsigned int i = 0;
  for (QELBaseUnknown* item : items) list->Add(i++, item);
  return list;
}
