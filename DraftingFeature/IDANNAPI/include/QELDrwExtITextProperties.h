// The base of every text-properties extension: each property answers E_NOTIMPL until a
// derived extension supports it, and SetValue copies the properties of another object
// through whichever setters the most derived extension offers.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIDrwTextProperties.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELDrwExtITextProperties : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Success codes of the getters: the value is valid but the property cannot be changed
  // here; the characters or parts concerned do not share one value.
  static constexpr HRESULT kReadOnly = 0x40201;
  static constexpr HRESULT kMixed = 0x40202;

  QELDrwExtITextProperties();
  // A copy shares nothing but the base object: the state lives in the feature.
  QELDrwExtITextProperties(const QELDrwExtITextProperties& other);
  QELDrwExtITextProperties& operator=(const QELDrwExtITextProperties& other);
  ~QELDrwExtITextProperties() override;

  virtual HRESULT GetFontName(QELUnicodeString& fontName);
  virtual HRESULT SetFontName(const QELUnicodeString& fontName);
  virtual HRESULT GetFontSize(double& size);
  virtual HRESULT SetFontSize(const double& size);
  virtual HRESULT GetBold(unsigned char& bold);
  virtual HRESULT SetBold(const unsigned char& bold);
  virtual HRESULT GetItalic(unsigned char& italic);
  virtual HRESULT SetItalic(const unsigned char& italic);
  virtual HRESULT GetUnderline(unsigned char& underline);
  virtual HRESULT SetUnderline(const unsigned char& underline);
  virtual HRESULT GetOverline(unsigned char& overline);
  virtual HRESULT SetOverline(const unsigned char& overline);
  virtual HRESULT GetStrikeThru(unsigned char& strikeThru);
  virtual HRESULT SetStrikeThru(const unsigned char& strikeThru);
  virtual HRESULT GetSuperscript(unsigned char& superscript);
  virtual HRESULT SetSuperscript(const unsigned char& superscript);
  virtual HRESULT GetSubscript(unsigned char& subscript);
  virtual HRESULT SetSubscript(const unsigned char& subscript);
  virtual HRESULT GetJustification(QELDrwJustification& justification);
  virtual HRESULT SetJustification(const QELDrwJustification& justification);
  virtual HRESULT GetAnchorPoint(QELDrwAnchorPoint& anchorPoint);
  virtual HRESULT SetAnchorPoint(const QELDrwAnchorPoint& anchorPoint);
  virtual HRESULT GetFrameType(QELDrwFrameType& frameType);
  virtual HRESULT SetFrameType(const QELDrwFrameType& frameType);
  virtual HRESULT GetColor(unsigned int& red, unsigned int& green, unsigned int& blue,
                           unsigned int& alpha);
  virtual HRESULT SetColor(const unsigned int& red, const unsigned int& green,
                           const unsigned int& blue, const unsigned int& alpha);
  virtual HRESULT GetSymbol(QELDrwSymbol& symbol);
  virtual HRESULT SetSymbol(const QELDrwSymbol& symbol);
  virtual HRESULT GetAutoFlip(unsigned char& autoFlip);
  virtual HRESULT SetAutoFlip(const unsigned char& autoFlip);
  virtual HRESULT GetLineSpacingMode(QELDrwLineSpacingDefinition& mode);
  virtual HRESULT SetLineSpacingMode(const QELDrwLineSpacingDefinition& mode);
  virtual HRESULT GetLineSpacing(double& spacing);
  virtual HRESULT SetLineSpacing(const double& spacing);
  virtual HRESULT GetMirroring(QELDrwMirroringDefinition& mirroring);
  virtual HRESULT SetMirroring(const QELDrwMirroringDefinition& mirroring);
  virtual HRESULT GetFontRatio(double& ratio);
  virtual HRESULT SetFontRatio(const double& ratio);
  // Copies every property the source reads as 0 or kReadOnly, in the interface's order;
  // E_FAIL when any read or write failed (the others are still copied).
  virtual HRESULT SetValue(const QELIDrwTextProperties_var& source);
  virtual HRESULT Refresh(const QELDrwRefreshContext& context);
};
