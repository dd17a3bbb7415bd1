/*
 * Gives drafting text extensions a base whose property getters and setters, color and Refresh
 * included, answer E_NOTIMPL until a derived class overrides them. SetValue copies all nineteen
 * properties from another text-properties object into this one. A local helper reads each property
 * through the source's getter and writes it through this object's setter, counting failures.
 * Values that a getter leaves untouched keep SetValue's local defaults.
 */
#include "QELDrwExtITextProperties.h"

#include "QELTie.h"
#include "TIE_QELIDrwTextProperties.h"

// No late type of its own: the placeholder keeps the class out of every feature's lookup,
// while an object of the class (or of a derived one) still answers the interface.
QEL_IMPLEMENT_CLASS(QELDrwExtITextProperties, QELBaseUnknown, Implementation, "DraftingFeature",
                    "0")
QEL_TIE(QELIDrwTextProperties, QELDrwExtITextProperties, 5);

QELDrwExtITextProperties::QELDrwExtITextProperties() = default;
QELDrwExtITextProperties::QELDrwExtITextProperties(const QELDrwExtITextProperties& other)
    : QELBaseUnknown(other) {}
// Assignment copies nothing and returns the object unchanged; the copy constructor likewise copies
// only the base part.
QELDrwExtITextProperties& QELDrwExtITextProperties::operator=(const QELDrwExtITextProperties&) {
  return *this;
}
QELDrwExtITextProperties::~QELDrwExtITextProperties() = default;

// Every property is unsupported until a derived extension says otherwise.
#define QEL_DRW_NOT_IMPLEMENTED(Name, Type)                                \
  HRESULT QELDrwExtITextProperties::Get##Name(Type&) { return E_NOTIMPL; } \
  HRESULT QELDrwExtITextProperties::Set##Name(const Type&) { return E_NOTIMPL; }

QEL_DRW_NOT_IMPLEMENTED(FontName, QELUnicodeString)
QEL_DRW_NOT_IMPLEMENTED(FontSize, double)
QEL_DRW_NOT_IMPLEMENTED(Bold, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Italic, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Underline, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Overline, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(StrikeThru, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Superscript, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Subscript, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(Justification, QELDrwJustification)
QEL_DRW_NOT_IMPLEMENTED(AnchorPoint, QELDrwAnchorPoint)
QEL_DRW_NOT_IMPLEMENTED(FrameType, QELDrwFrameType)
QEL_DRW_NOT_IMPLEMENTED(Symbol, QELDrwSymbol)
QEL_DRW_NOT_IMPLEMENTED(AutoFlip, unsigned char)
QEL_DRW_NOT_IMPLEMENTED(LineSpacingMode, QELDrwLineSpacingDefinition)
QEL_DRW_NOT_IMPLEMENTED(LineSpacing, double)
QEL_DRW_NOT_IMPLEMENTED(Mirroring, QELDrwMirroringDefinition)
QEL_DRW_NOT_IMPLEMENTED(FontRatio, double)
#undef QEL_DRW_NOT_IMPLEMENTED

HRESULT QELDrwExtITextProperties::GetColor(unsigned int&, unsigned int&, unsigned int&,
                                           unsigned int&) {
  return E_NOTIMPL;
}

HRESULT QELDrwExtITextProperties::SetColor(const unsigned int&, const unsigned int&,
                                           const unsigned int&, const unsigned int&) {
  return E_NOTIMPL;
}

// Refresh too is left to derived extensions.
HRESULT QELDrwExtITextProperties::Refresh(const QELDrwRefreshContext&) { return E_NOTIMPL; }

namespace {

// Counts the failures of a copy, one property at a time.
class PropertyCopy {
 public:
  PropertyCopy(QELIDrwTextProperties* source, QELDrwExtITextProperties& target)
      : _source(source), _target(target) {}

  // Reads through the source's getter and, when the value is one to copy, writes it
  // through the target's own (most derived) setter.
  template <class Value>
  void Copy(HRESULT (QELIDrwTextProperties::*get)(Value&),
            HRESULT (QELDrwExtITextProperties::*set)(const Value&), Value& holder) {
    // A negative read counts an error and skips the write. A success code other than S_OK or
    // kReadOnly skips the write without an error. E_NOTIMPL from the getter therefore adds one
    // error and copies nothing.
    HRESULT read = (_source->*get)(holder);
    if (read < 0) ++_errors;
    if (read != S_OK && read != QELDrwExtITextProperties::kReadOnly) return;
    if ((_target.*set)(holder) < 0) ++_errors;
  }
  void CopyColor() {
    // Alpha starts at 255 and the channels at 0; this is the colour written when the getter
    // succeeds without filling them.
    unsigned int r = 0, g = 0, b = 0, a = 255;
    HRESULT read = _source->GetColor(r, g, b, a);
    if (read < 0) ++_errors;
    if (read != S_OK && read != QELDrwExtITextProperties::kReadOnly) return;
    if (_target.SetColor(r, g, b, a) < 0) ++_errors;
  }
  int Errors() const { return _errors; }

 private:
  // The source is borrowed for the copy's duration; the target is the object whose setters receive
  // the values.
  QELIDrwTextProperties* _source;
  QELDrwExtITextProperties& _target;
  int _errors = 0;
};

}  // namespace

HRESULT QELDrwExtITextProperties::SetValue(const QELIDrwTextProperties_var& source) {
  // A null source fails before any property is touched.
  if (!source) return E_FAIL;
  using I = QELIDrwTextProperties;
  using T = QELDrwExtITextProperties;
  // The values a property keeps when its getter writes nothing; one flag serves all
  // the boolean properties.
  QELUnicodeString fontName("SSS2");
  double size = 1.0, lineSpacing = 5.0, ratio = 0.8;
  // Because the flag is shared, a boolean getter that succeeds without writing passes on the
  // previous one's value. After GetBold writes 1, an italic getter returning S_OK without writing
  // sets italic to 1 as well.
  unsigned char flag = 0;
  QELDrwJustification justification{1};
  QELDrwAnchorPoint anchor{1};
  QELDrwFrameType frame{0};
  QELDrwSymbol symbol{-1};
  QELDrwLineSpacingDefinition spacingMode{1};
  QELDrwMirroringDefinition mirroring{1};

  // On this base class alone every setter answers E_NOTIMPL, so any property the source reads with
  // S_OK or kReadOnly makes the copy fail.
  PropertyCopy copy(source, *this);
  copy.Copy(&I::GetFontName, &T::SetFontName, fontName);
  copy.Copy(&I::GetFontSize, &T::SetFontSize, size);
  copy.Copy(&I::GetBold, &T::SetBold, flag);
  copy.Copy(&I::GetItalic, &T::SetItalic, flag);
  copy.Copy(&I::GetUnderline, &T::SetUnderline, flag);
  copy.Copy(&I::GetOverline, &T::SetOverline, flag);
  copy.Copy(&I::GetStrikeThru, &T::SetStrikeThru, flag);
  copy.Copy(&I::GetSuperscript, &T::SetSuperscript, flag);
  copy.Copy(&I::GetSubscript, &T::SetSubscript, flag);
  copy.Copy(&I::GetJustification, &T::SetJustification, justification);
  copy.Copy(&I::GetAnchorPoint, &T::SetAnchorPoint, anchor);
  copy.Copy(&I::GetFrameType, &T::SetFrameType, frame);
  copy.CopyColor();
  copy.Copy(&I::GetSymbol, &T::SetSymbol, symbol);
  copy.Copy(&I::GetAutoFlip, &T::SetAutoFlip, flag);
  copy.Copy(&I::GetLineSpacingMode, &T::SetLineSpacingMode, spacingMode);
  copy.Copy(&I::GetLineSpacing, &T::SetLineSpacing, lineSpacing);
  copy.Copy(&I::GetMirroring, &T::SetMirroring, mirroring);
  copy.Copy(&I::GetFontRatio, &T::SetFontRatio, ratio);
  // Every property is attempted even after a failure; a single read or write error among the
  // nineteen makes the result E_FAIL.
  return copy.Errors() ? E_FAIL : S_OK;
}
