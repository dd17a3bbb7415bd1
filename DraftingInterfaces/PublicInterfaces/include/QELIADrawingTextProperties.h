// The scripting face of the character properties of a text range: font, size, the
// style flags, justification, anchor point and frame. A property that differs over
// the range still answers S_OK.
#pragma once

#include "QELIABase.h"

QEL_DEFINE_IID(QELIADrawingTextProperties, "92A3E2AE-293F-11D3-AD44-006094EB80B5");

// The flags read as 0 or 1; any value other than 0 sets them.
class QELIADrawingTextProperties : public QELBaseDispatch {
  QEL_DECLARE_INTERFACE(QELIADrawingTextProperties, QELBaseDispatch)
  virtual HRESULT get_FontName(BSTR* name) = 0;
  virtual HRESULT put_FontName(BSTR name) = 0;
  virtual HRESULT get_FontSize(double* size) = 0;
  virtual HRESULT put_FontSize(double size) = 0;
  virtual HRESULT get_Bold(int* flag) = 0;
  virtual HRESULT put_Bold(int flag) = 0;
  virtual HRESULT get_Italic(int* flag) = 0;
  virtual HRESULT put_Italic(int flag) = 0;
  virtual HRESULT get_Underline(int* flag) = 0;
  virtual HRESULT put_Underline(int flag) = 0;
  virtual HRESULT get_Overline(int* flag) = 0;
  virtual HRESULT put_Overline(int flag) = 0;
  virtual HRESULT get_StrikeThru(int* flag) = 0;
  virtual HRESULT put_StrikeThru(int flag) = 0;
  virtual HRESULT get_Superscript(int* flag) = 0;
  virtual HRESULT put_Superscript(int flag) = 0;
  virtual HRESULT get_Subscript(int* flag) = 0;
  virtual HRESULT put_Subscript(int flag) = 0;
  virtual HRESULT get_Justification(int* value) = 0;
  virtual HRESULT put_Justification(int value) = 0;
  virtual HRESULT get_AnchorPoint(int* value) = 0;
  virtual HRESULT put_AnchorPoint(int value) = 0;
  virtual HRESULT get_FrameType(int* value) = 0;
  virtual HRESULT put_FrameType(int value) = 0;
  // Reserved slots: unnamed and not used, kept for the order.
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
};

QEL_DECLARE_HANDLE(QELIADrawingTextProperties, QELBaseDispatch);
