// The roughness symbol: a simple text of six fixed sub-texts, with its roughness type,
// contact area and lay mode.
#pragma once

#include "QELIDrwSimpleText.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwRough, "8315C9F5-F6ED-0000-0280-030BF0000000");

class QELIDrwRough : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwRough, QELIDrwSimpleText)
  virtual HRESULT SetText(const QELUnicodeString& text) = 0;
  // "RoughType" and "RoughContactArea" 1 to 4, "RoughMode" 0 to 8; a value out of range is
  // stored as 1.
  virtual HRESULT SetRoughType(int type) = 0;
  virtual int GetRoughType() = 0;
  virtual HRESULT SetRoughContactArea(int contactArea) = 0;
  virtual int GetRoughContactArea() = 0;
  virtual HRESULT SetRoughMode(int mode) = 0;
  virtual int GetRoughMode() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwRough, QELIDrwSimpleText);
