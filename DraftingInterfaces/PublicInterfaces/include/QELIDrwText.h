// The complex text: its encoded rich-text string, edited by character range, its
// whole-text settings, variables and symbols.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELISpecObject.h"
#include "QELIWskParm.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELIDrwText_var;

QEL_DEFINE_IID(QELIDrwText, "F199A296-0CBA-11D2-AD48-00609419AF4F");

class QELIDrwText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwText, QELIDrwAnnotationComponent)
  // Positions are 1-based over the whole text; a start and an end of 0 mean the whole
  // text. Results are 0 on success unless told otherwise.
  // Stores a string that did not come from the text's groups; answers 1.
  virtual HRESULT SetEncodedString(const QELUnicodeString& encoded) = 0;
  // 1, leaving encoded alone, when the text holds no string.
  virtual HRESULT GetEncodedString(QELUnicodeString& encoded) = 0;
  // Replaces the characters start..end by the string; a reversed range means the whole text.
  virtual HRESULT SetString(const QELUnicodeString& text, int start, int end) = 0;
  virtual HRESULT GetString(QELUnicodeString& text, int start, int end) = 0;
  // 0 no wrapping (answers 1), 1 wrapping at a given width, 2 at the text's own width.
  virtual HRESULT GetWrappingMode(int& mode) = 0;
  // 1 for an unknown mode or a width of 0 or less in mode 1; the text is told it changed
  // either way.
  virtual HRESULT SetWrapping(int mode, double width) = 0;
  virtual HRESULT GetWrappingWidth(double& width) = 0;
  // Whole-text settings by kind: 0 sub-text frame, 1 automatic flip, 2 line spacing,
  // 3 slant, 4 character spacing, 5 and 6 the line-spacing mode and mirroring codes.
  // 1 for a kind of the other value type or outside them.
  virtual HRESULT SetTextParameter(int kind, double value) = 0;
  virtual HRESULT SetTextParameter(int kind, int value) = 0;
  virtual HRESULT GetTextParameter(int kind, double& value) = 0;
  virtual HRESULT GetTextParameter(int kind, int& value) = 0;
  // Character properties over a range (QELDrwTextProperty numbers).
  virtual HRESULT SetParameter(int property, int start, int end,
                               const QELUnicodeString& fontName) = 0;
  virtual HRESULT SetParameter(int property, int start, int end, double value) = 0;
  virtual HRESULT SetParameter(int property, int start, int end, int value) = 0;
  // 262658 when the characters of the range do not share one value.
  virtual HRESULT GetParameter(int property, int start, int end, QELUnicodeString& fontName,
                               int& same) = 0;
  virtual HRESULT GetParameter(int property, int start, int end, double& value, int& same) = 0;
  virtual HRESULT GetParameter(int property, int start, int end, int& value, int& same) = 0;
  // Variables: runs of characters showing the value of a knowledge parameter.
  virtual HRESULT InsertVariable(int position, QELIWskParm_var parameter,
                                 const QELUnicodeString& unused) = 0;
  // Created when null.
  virtual HRESULT GetVariables(QELListVal<QELISpecObject_var>* parameters) = 0;
  virtual HRESULT GetVariablePositions(QELIWskParm_var parameter, QELListVal<int>& positions) = 0;
  // An empty handle removes every variable.
  virtual HRESULT RemoveVariable(QELIWskParm_var parameter) = 0;
  // Takes over the source's content; contexts (may be null) are the features the copy
  // is made for.
  virtual HRESULT CopyText(QELIDrwText_var source, QELListVal<QELISpecObject_var>* contexts,
                           int copySettings) = 0;
  // Anchor position codes 1 to 9 and 11 to 19.
  virtual HRESULT SetAnchorPos(int code) = 0;
  // A stored code outside those reads as 1; answers 1 (code 1) when none is stored.
  virtual HRESULT GetAnchorPos(int& code) = 0;
  // An empty font name picks a symbol font from the symbol's first character.
  virtual HRESULT InsertSymbol(const QELUnicodeString& symbol, int start, int end,
                               const QELUnicodeString& fontName) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwText, QELIDrwAnnotationComponent);
