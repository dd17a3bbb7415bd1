// The display of a rich text (and of every annotation whose content is rich text): a bag
// holding, in this order, the optional frame, the laid-out characters and the leaders.
// The bag places the text in its view: anchor point, orientation, mirroring, view scale
// and position become its matrix (GetMatrix, SetMatrix of the bag). The text editor asks
// it for character positions and for the outline of character ranges while a text is
// edited in place.
#pragma once

#include <memory>

#include "QEL2DBagRep.h"
#include "QELListPtr.h"
#include "QELRawColl.h"

class QELDrwComplexTextRep;
class QELDrwHeaderGroup;
class QELGraphicPrimitive;
class QELLineicGraphicAttribut;
class QELListPtrQELDrwTextGroup;
class QELMathPoint2D;
class QELMathVector2D;
class QELPathElement;
class QELRender;

// Integer codes of the text properties interface.
enum QELDrwAnchorPoint : int;
enum QELDrwFrameType : int;

class QELDrwCpxText2DBagRep : public QEL2DBagRep {
 public:
  // An empty bag: no children, text box 0, identity placement.
  QELDrwCpxText2DBagRep();
  // The text of the groups laid out (null or empty groups: nothing laid out) and placed at
  // (x, y). header gives the colours the groups name (null: every group in the default
  // colour). wrap nonzero wraps the lines to boxWidth. frameType 0 draws no frame,
  // otherwise the frame of that shape in the line style of frameAttribut (null: the
  // default style; the bag keeps no reference to it). Angles in radians. anchorPoint 1 to
  // 9 or 11 to 19. linePlacementMode 0 to 3; mirrorMode 1 reverses x, 2 y, 3 both.
  // viewScale 0 (or not finite) is taken as 1.
  QELDrwCpxText2DBagRep(const QELListPtrQELDrwTextGroup* groups, float x, float y,
                        QELDrwHeaderGroup* header, int wrap, float boxWidth,
                        QELDrwFrameType frameType, double textAngle, double viewAngle,
                        int orientationReference, QELDrwAnchorPoint anchorPoint,
                        const QELLineicGraphicAttribut* frameAttribut, int subTextFrame,
                        int autoFlip, float charSpacing, float lineSpacing, float slant,
                        int linePlacementMode, int mirrorMode, double viewScale);
  ~QELDrwCpxText2DBagRep() override;

  // Takes the bag out of its parent and deletes it.
  void Destroy();

  // The box of the text and its frame, in the text's own coordinates.
  void SetTextBox(float xmin, float xmax, float ymin, float ymax);
  void GetTextBox(float& xmin, float& xmax, float& ymin, float& ymax) const;
  // The translation part of the placement before the final move to (x, y).
  void GetAnchorTranslation(QELMathVector2D& translation) const;
  // The laid-out characters, or null for an empty bag.
  QELDrwComplexTextRep* GetComplexTextRep() const { return _text; }

  // Edit mode (one text at a time, user-interface thread only).
  // The character position (from 1) of offset k in primitive i of the laid-out text; 0
  // past the primitives or without text.
  int GetCharLocation(int primitive, int offset) const;
  void SetEditMode();
  void ResetEditMode();
  // The outline of the characters first .. last (last 0: the caret before first), in the
  // text's own coordinates: count points as x, y pairs in a new array that the caller
  // deletes (delete[]). Count 0 and a null array outside edit mode.
  void GetGunBoundingBox(int first, int last, float*& points, int& count) const;

  // Leaders.
  // Adds a leader child through points (in the text's coordinates), attached to the
  // candidates (GetPointsForLeader) as the leader representation chooses; symbol size
  // 3.0, angle 22.5.
  void CreateLeader(const QELListPtr<QELMathPoint2D>& candidates, int frameType, int standard,
                    const QELListPtr<QELMathPoint2D>& points, int symbolType, int anchorIndex,
                    const QELRawColldouble& lengths, const QELListPtr<QELMathVector2D>& directions,
                    const QELLineicGraphicAttribut* attribut);
  // Removes and destroys the first n leader children.
  void RemoveLeaders(int n);
  // Appends the candidate attachment points (new points the caller frees) to points, a
  // new list when points is null. mode nonzero: the four corners of the text box;
  // otherwise pairs (left, right) chosen by index.
  void GetPointsForLeader(int mode, int index, QELListPtr<QELMathPoint2D>*& points) const;

  // The text box outline while the text is preselected or selected (interactive context
  // 1 or 2), in colour index 254; kept until the next call in context 2.
  void DrawPath(QELRender& render, int mode, QELPathElement* path) override;
  // The outline kept from the last DrawPath, or null.
  const QELGraphicPrimitive* GetPathOutline() const { return _outline.get(); }

 private:
  void Place(float x, float y, double angle, int flip, int mirrorMode, double viewScale);
  QELMathVector2D AnchorTranslation(int anchorPoint) const;
  void AddPairsForLeader(int index, QELListPtr<QELMathPoint2D>& points) const;

  float _xmin = 0.f, _xmax = 0.f, _ymin = 0.f, _ymax = 0.f;
  QELDrwComplexTextRep* _text = nullptr;  // a child
  double _anchorX = 0., _anchorY = 0.;
  // The box outline of the last DrawPath in context 2.
  std::unique_ptr<QELGraphicPrimitive> _outline;
};
