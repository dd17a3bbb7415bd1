/*
 * Keeps the current selection as a list of held references with positions from 1 and no element
 * twice.
 */
#include "QELCSO.h"

void QELCSO::AddElement(QELBaseUnknown* element) {
  if (!element) return;
  QELBaseUnknown_var held(element);
  if (_elements.Locate(held) == 0) _elements.Append(held);
}

HRESULT QELCSO::RemoveElement(QELBaseUnknown* element) {
  // A null element, or one not in the list, answers E_FAIL.
  int position = element ? _elements.Locate(QELBaseUnknown_var(element)) : 0;
  if (position == 0) return E_FAIL;
  _elements.RemovePosition(position);
  return S_OK;
}

void QELCSO::Empty() { _elements.RemoveAll(); }

QELBaseUnknown* QELCSO::GetElement(int position) const {
  if (position < 1 || position > _elements.Size()) return nullptr;
  return _elements[position];
}
