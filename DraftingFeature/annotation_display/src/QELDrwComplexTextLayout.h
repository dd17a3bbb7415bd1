// The layout of a complex text: walks its text groups once, lays each run of characters
// at the pen as a text primitive with its decorations, wraps runs to the box width, draws
// group frames, justifies and closes the lines of the representation.
#pragma once

#include <memory>
#include <string>

#include "QELDrwComplexTextRep.h"
#include "QELGraphicAttributeSet.h"
#include "QELUnicodeString.h"

class QELFont;

class QELDrwComplexTextLayout {
 public:
  QELDrwComplexTextLayout(QELDrwComplexTextRep& rep, QELDrwHeaderGroup* header)
      : _rep(rep), _header(header) {}
  void Run(const QELListPtrQELDrwTextGroup& groups);

 private:
  // What a group's characters are drawn with.
  struct Style {
    QELFont* font = nullptr;
    int symbol = 0;
    float height = 0.f, shift = 0.f, widthScale = 1.f, slant = 0.f;
    QELGraphicAttributeSet set;
    int underline = 0, overline = 0, strike = 0;
  };

  Style StyleOf(const QELDrwTextGroup& group) const;
  void LayGroup(const QELDrwTextGroup& group, int single);
  void LayString(const QELUnicodeString& text, const Style& style);
  int LayWrapped(const QELUnicodeString& text, const Style& style, QELUnicodeString& rest);
  std::unique_ptr<QEL2DGeometricTextGP> MakeText(const QELUnicodeString& text,
                                                 const Style& style) const;
  void AddText(std::unique_ptr<QEL2DGeometricTextGP> text, const Style& style, int consumed);
  void AddDecorations(const Style& style, float advance);
  void AddLine(float x0, float y0, float x1, float y1, const QELGraphicAttributeSet& set);
  void AddShape(const float* xy, int count, const QELGraphicAttributeSet& set);
  void UpdateFrame(const QELDrwTextGroup& group, const Style& style);
  void CloseFrame();
  void GrowFrame(const QEL2DGeometricTextGP& text);
  void ExtendLastCount(int count);
  void NewLine(int wrapped);
  void EndLine();
  int Overflows(float width) const;

  QELDrwComplexTextRep& _rep;
  QELDrwHeaderGroup* _header;
  float _pen = 0.f;
  int _line = 0;        // the current line, from 0
  int _consumed = 0;    // characters of the text laid out so far
  int _groupStart = 0;  // the character list's size when the group began
  int _justification = 1;
  // The group frame open over consecutive framed groups.
  int _frame = 0;
  float _frameX0 = 0.f, _frameX1 = 0.f, _frameY0 = 0.f, _frameY1 = 0.f;
  QELGraphicAttributeSet _frameSet;
};
