// The scripting face of a range of characters of a drawing text: where it starts,
// its length, its characters, and inserting around it.
#pragma once

#include "QELIABase.h"

QEL_DEFINE_IID(QELIADrawingTextRange, "2FAD86FA-293F-11D3-AD44-006094EB80B5");

class QELIADrawingTextRange : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIADrawingTextRange, QELBaseDispatch)
  virtual HRESULT get_StartPosition(int* position) = 0;
  virtual HRESULT get_Length(int* length) = 0;
  // An empty range leaves *text as it was.
  virtual HRESULT get_String(BSTR* text) = 0;
  virtual HRESULT put_String(BSTR text) = 0;
  virtual HRESULT InsertBefore(BSTR text) = 0;
  virtual HRESULT InsertAfter(BSTR text) = 0;
  // Reserved slots: unnamed and not used, kept for the order.
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingTextRange, QELBaseDispatch);
