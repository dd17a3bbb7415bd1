// QELIUnknownList: the platform's list of objects handed between libraries. Items
// count from 0; the list holds one reference on each item it keeps, and an item may
// be absent (null).
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIUnknownList, "209F24F4-465C-11D3-B802-0008C70FC870");

class QELIUnknownList : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIUnknownList, QELBaseUnknown)
  // The number of items; E_INVALIDARG without an out argument.
  virtual HRESULT Count(unsigned int* count) = 0;
  // The item at index with one reference for the caller (null for an absent item);
  // E_INVALIDARG past the end, the out argument then null.
  virtual HRESULT Item(unsigned int index, QELBaseUnknown** item) = 0;
  // Inserts the item before index; an index at or past the end appends, so that
  // callers filling by rising indexes with gaps lose nothing.
  virtual HRESULT Add(unsigned int index, QELBaseUnknown* item) = 0;
  // Removes the item at index and gives its reference back; E_INVALIDARG past the end.
  virtual HRESULT Remove(unsigned int index) = 0;
};

QEL_DECLARE_HANDLE(QELIUnknownList, QELBaseUnknown);
