// A text style feature, shared by the texts and sub-texts that link it.
#pragma once

#include "QELInterface.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwTextStyle, "7F883C48-6EAD-0000-0280-030BF0000000");

class QELIDrwTextStyle : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwTextStyle, QELBaseUnknown)
  // The full font name ("PoliceName").
  virtual QELUnicodeString GetFontName() = 0;
  virtual HRESULT SetFontName(const QELUnicodeString& name) = 0;
  // Two operations that take their arguments and change nothing.
  virtual HRESULT NoOperation1(int first, int second) = 0;
  virtual HRESULT NoOperation2(int first, int second) = 0;
  virtual HRESULT GetColor(int& red, int& green, int& blue) = 0;
  virtual int GetEncodedColor() = 0;
  virtual HRESULT SetColor(int red, int green, int blue) = 0;
  // The five character values, the height first.
  virtual HRESULT GetCharacterParameters(double& height, double& width, int& fixedRatioMode,
                                         double& slant, double& spacing) = 0;
  virtual HRESULT SetCharacterParameters(double height, double width, int fixedRatioMode,
                                         double slant, double spacing) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwTextStyle, QELBaseUnknown);
