// The laid-out characters of a rich text: the text groups turned into lines of text
// primitives with their decorations and group frames, wrapped to a box width when asked.
// For every primitive it keeps the number of characters laid out up to it, so that the
// text editor can map a picked primitive to a character position and ask for the outline
// of a character range while the text is edited in place (edit mode).
//
// The layout is not re-entrant: edit mode is one process-wide flag (one text is edited at
// a time) that every layout reads. Build and edit texts in the user-interface thread only.
#pragma once

#include <memory>
#include <vector>

#include "QEL2DCustomRep.h"

class QEL2DGeometricTextGP;
class QEL3x3Matrix;
class QELDrwHeaderGroup;
class QELDrwTextGroup;
class QELListPtrQELDrwTextGroup;
class QELMetaClass;

class QELDrwComplexTextRep : public QEL2DCustomRep {
 public:
  // Lays the groups out at once (null or empty groups: nothing). header gives the colours
  // the groups name (null: the default colour). wrap nonzero wraps the lines to boxWidth.
  // charSpacing and slant go to every text primitive; a spacing of -10000 (a text that sets
  // none) spaces the characters as their font does, and a slant of 0 lets italic groups of
  // fonts without italic faces lean by 15 degrees. linePlacementMode 0 to 3 says how a
  // line's height is measured and how lines follow each other. (originX, originY) is kept
  // for the owner's placement.
  QELDrwComplexTextRep(const QELListPtrQELDrwTextGroup* groups, QELDrwHeaderGroup* header, int wrap,
                       float boxWidth, int subTextFrame, float charSpacing, float lineSpacing,
                       float slant, int linePlacementMode, float originX, float originY);
  ~QELDrwComplexTextRep() override;

  static QELMetaClass* MetaObject();
  static const char* ClassName();
  QELMetaClass* GetMetaObject() const;

  // Draws line by line, each through its line matrix.
  void DrawShading(QELRender& render, int mode) override;

  // Lines, from 1. Top and bottom in the text's coordinates (through the line matrix).
  int GetLineCount() const { return static_cast<int>(_lines.size()); }
  int GetLinePrimitiveCount(int line) const;
  float GetLineTop(int line) const;
  float GetLineBottom(int line) const;
  // The line's translation (0, 0 for a line without matrix).
  void GetLineTranslation(int line, float& dx, float& dy) const;
  // Relative to their baselines: the first line's highest font top, the last line's
  // bottom. The text bag anchors a text by them.
  float GetFirstLineUpperValue() const;
  float GetLastLineBottomValue() const;
  // The last line that holds primitives (a wrap or break may leave an empty line after it).
  int GetLastLine() const;
  float GetBoxWidth() const { return _boxWidth; }
  float GetOriginX() const { return _originX; }
  float GetOriginY() const { return _originY; }

  // The cumulated character count at the end of primitive i (from 0), as laid out.
  const std::vector<int>& GetCharacterList() const { return _characters; }
  // The character position (from 1) of offset k in primitive i (from 0); 0 past the
  // primitives.
  int GetCharLocation(int primitive, int offset) const;

  // Edit mode: the process-wide flag; every line gets a picking rectangle per text
  // primitive (invisible, as wide as the larger of the primitive and the box width).
  void SetEditMode();
  void ResetEditMode();
  static int IsEditMode();
  // See QELDrwCpxText2DBagRep::GetGunBoundingBox.
  void GetGunBoundingBox(int first, int last, float*& points, int& count) const;

  // What each primitive is; picking rectangles name the text primitive they pick.
  enum class Kind { Text, Decoration, Frame, Picking };
  Kind GetPrimitiveKind(int primitive) const;

 private:
  friend class QELDrwComplexTextLayout;
  struct MatrixRelease {
    void operator()(QEL3x3Matrix* matrix) const;
  };
  struct Line {
    int primitives = 0;
    float top = 0.f, bottom = 0.f;  // relative to the baseline
    float upper = 0.f;              // highest font top, relative to the baseline
    std::unique_ptr<QEL3x3Matrix, MatrixRelease> matrix;
  };
  struct Item {
    Kind kind = Kind::Text;
    int line = 0;   // from 0
    int text = -1;  // picking rectangles: their text primitive
  };

  void CloseLine(int line);
  void PlaceLine(int line);
  void AddPickingRectangles(int line);
  void RemovePickingRectangles();
  void ComputeBound();
  void SetLineTranslation(int line, float dx, float dy);
  QEL2DGeometricTextGP* TextAt(int primitive) const;
  // The primitive holding character position p (from 1) and the offset in it; -1 when
  // no text primitive holds it.
  int Locate(int position, int& offset) const;
  int StartCount(int primitive) const;
  float CharacterEdge(int primitive, int k) const;
  void LineExtent(int line, float& left, float& right) const;
  std::vector<float> CaretOutline(int position) const;
  std::vector<float> RangeOutline(int first, int last) const;

  float _boxWidth = 0.f, _lineSpacing = 0.f, _charSpacing = 0.f, _slant = 0.f;
  int _wrap = 0, _subTextFrame = 0, _linePlacementMode = 0;
  float _originX = 0.f, _originY = 0.f;
  std::vector<Line> _lines;
  std::vector<int> _characters;
  std::vector<Item> _items;
};
