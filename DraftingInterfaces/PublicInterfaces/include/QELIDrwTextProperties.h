// The text properties of any annotation or dimension text: font, size, emphasis,
// justification, anchor, frame, colour, symbol, spacing and mirroring. Flags are bytes
// holding 0 or 1.
#pragma once

#include "QELIDrwProperties.h"
#include "QELUnicodeString.h"

// Declared ahead so that SetValue can take the handle by const reference; the handle declaration
// at the end of the file supplies the type itself.
class QELIDrwTextProperties_var;

// Integer codes whose values belong to the properties classes that implement the
// interface; they only travel through it.
enum QELDrwJustification : int {};
// Each of these types has no enumerators, so any int converts to it with a cast and keeps its
// value; the separate types keep one property's codes from passing for another's without that
// cast.
enum QELDrwAnchorPoint : int {};
enum QELDrwFrameType : int {};
enum QELDrwSymbol : int {};
enum QELDrwLineSpacingDefinition : int {};
enum QELDrwMirroringDefinition : int {};

// The identifier under which callers ask an object for this interface.
QEL_DEFINE_IID(QELIDrwTextProperties, "88C37D66-9408-0000-0280-030BF0000000");

// Deriving from the refresh interface lets the holder of these properties also be asked to Refresh
// them through the same object.
class QELIDrwTextProperties : public QELIDrwProperties {
  QEL_DECLARE_INTERFACE(QELIDrwTextProperties, QELIDrwProperties)
  virtual HRESULT GetFontName(QELUnicodeString& fontName) = 0;
  virtual HRESULT SetFontName(const QELUnicodeString& fontName) = 0;
  virtual HRESULT GetFontSize(double& size) = 0;
  virtual HRESULT SetFontSize(const double& size) = 0;
  // Each emphasis pair follows one pattern: the getter writes the byte through its reference, the
  // setter reads it through a const reference, and the result is the HRESULT.
  virtual HRESULT GetBold(unsigned char& bold) = 0;
  virtual HRESULT SetBold(const unsigned char& bold) = 0;
  virtual HRESULT GetItalic(unsigned char& italic) = 0;
  virtual HRESULT SetItalic(const unsigned char& italic) = 0;
  virtual HRESULT GetUnderline(unsigned char& underline) = 0;
  virtual HRESULT SetUnderline(const unsigned char& underline) = 0;
  virtual HRESULT GetOverline(unsigned char& overline) = 0;
  virtual HRESULT SetOverline(const unsigned char& overline) = 0;
  virtual HRESULT GetStrikeThru(unsigned char& strikeThru) = 0;
  virtual HRESULT SetStrikeThru(const unsigned char& strikeThru) = 0;
  virtual HRESULT GetSuperscript(unsigned char& superscript) = 0;
  virtual HRESULT SetSuperscript(const unsigned char& superscript) = 0;
  virtual HRESULT GetSubscript(unsigned char& subscript) = 0;
  virtual HRESULT SetSubscript(const unsigned char& subscript) = 0;
  virtual HRESULT GetJustification(QELDrwJustification& justification) = 0;
  virtual HRESULT SetJustification(const QELDrwJustification& justification) = 0;
  virtual HRESULT GetAnchorPoint(QELDrwAnchorPoint& anchorPoint) = 0;
  virtual HRESULT SetAnchorPoint(const QELDrwAnchorPoint& anchorPoint) = 0;
  virtual HRESULT GetFrameType(QELDrwFrameType& frameType) = 0;
  virtual HRESULT SetFrameType(const QELDrwFrameType& frameType) = 0;
  // Red, green, blue and alpha, in that order.
  virtual HRESULT GetColor(unsigned int& red, unsigned int& green, unsigned int& blue,
                           unsigned int& alpha) = 0;
  // Takes the four components in the same order as GetColor, so a colour just read can be passed
  // straight back.
  virtual HRESULT SetColor(const unsigned int& red, const unsigned int& green,
                           const unsigned int& blue, const unsigned int& alpha) = 0;
  virtual HRESULT GetSymbol(QELDrwSymbol& symbol) = 0;
  virtual HRESULT SetSymbol(const QELDrwSymbol& symbol) = 0;
  virtual HRESULT GetAutoFlip(unsigned char& autoFlip) = 0;
  virtual HRESULT SetAutoFlip(const unsigned char& autoFlip) = 0;
  virtual HRESULT GetLineSpacingMode(QELDrwLineSpacingDefinition& mode) = 0;
  virtual HRESULT SetLineSpacingMode(const QELDrwLineSpacingDefinition& mode) = 0;
  virtual HRESULT GetLineSpacing(double& spacing) = 0;
  virtual HRESULT SetLineSpacing(const double& spacing) = 0;
  virtual HRESULT GetMirroring(QELDrwMirroringDefinition& mirroring) = 0;
  virtual HRESULT SetMirroring(const QELDrwMirroringDefinition& mirroring) = 0;
  virtual HRESULT GetFontRatio(double& ratio) = 0;
  virtual HRESULT SetFontRatio(const double& ratio) = 0;
  // Copies the properties of the object the handle designates.
  virtual HRESULT SetValue(const QELIDrwTextProperties_var& source) = 0;
};

// Declares the handle named at the top of the file, giving the same base as the interface itself.
QEL_DECLARE_HANDLE(QELIDrwTextProperties, QELIDrwProperties);
