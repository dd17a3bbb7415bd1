// QELIStringList: the platform's list of wide strings handed between libraries.
// Items count from 0; the list keeps its own copies.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIStringList, "188534EA-466E-11D3-B802-0008C70FC870");

class QELIStringList : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIStringList, QELBaseUnknown)
  // The number of strings; E_INVALIDARG without an out argument.
  virtual HRESULT Count(unsigned int* count) = 0;
  // A new copy of the string at index, which the caller frees with delete[];
  // E_INVALIDARG past the end, the out argument then null.
  virtual HRESULT Item(unsigned int index, wchar_t** text) = 0;
  // Inserts a copy of the string before index (a null string is kept as empty); an
  // index at or past the end appends.
  virtual HRESULT Add(unsigned int index, const wchar_t* text) = 0;
  // Removes the string at index; E_INVALIDARG past the end.
  virtual HRESULT Remove(unsigned int index) = 0;
};

QEL_DECLARE_HANDLE(QELIStringList, QELBaseUnknown);
