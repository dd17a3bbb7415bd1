// A 2D graphic representation: what the visualisation draws for an object. It knows
// the object it stands for, carries its own attribute set and a bounding element (a
// box in its parent's coordinates, or infinite), and is shown or hidden, highlighted
// or not. Derived reps draw their primitives in DrawShading.
#pragma once

#include "QELGraphicAttributeSet.h"
#include "QELMathBox2D.h"
#include "QELModelIdentificator.h"

class QELRender;
class QELPathElement;
class QELExtIVisu;

class QEL2DRep {
 public:
  QEL2DRep() = default;
  explicit QEL2DRep(const QELModelIdentificator& identificator) : _identificator(identificator) {}
  // A rep that dies leaves its bag, and the adapter that keeps it forgets it.
  virtual ~QEL2DRep();
  QEL2DRep(const QEL2DRep&) = delete;
  QEL2DRep& operator=(const QEL2DRep&) = delete;

  const QELModelIdentificator& GetIdentificator() const { return _identificator; }
  void SetIdentificator(const QELModelIdentificator& identificator) { _identificator = identificator; }

  const QELGraphicAttributeSet& GetGraphicAttributeSet() const { return _set; }
  void SetGraphicAttributeSet(const QELGraphicAttributeSet& set) { _set = set; }

  // A box with a coordinate that is not finite raises std::invalid_argument.
  void SetBoundingElement(const QELMathBox2D& box);
  void SetInfiniteBoundingElement() { _infinite = 1; }
  // A sphere is kept as the box around it.
  void SetBoundingSphere(const QELMathPoint2D& centre, double radius);
  // The bound in the parent's coordinates; answers 1 when it is infinite.
  virtual int GetBoundingElement(QELMathBox2D& box) const;

  void SetShowMode(int shown) { _shown = shown ? 1 : 0; }
  int IsShown() const { return _shown; }
  void SetHighlightMode(int highlighted) { _highlighted = highlighted ? 1 : 0; }
  int IsHighlighted() const { return _highlighted; }
  // A rep that is not pickable (and all below it) is passed over by picks.
  void SetPickMode(int pickable) { _pickable = pickable ? 1 : 0; }
  int IsPickable() const { return _pickable; }

  // The visualisation adapter that keeps this rep (the rep of its object), or null.
  // A kept rep belongs to its adapter: a dying bag lets go of it without deleting it.
  QELExtIVisu* GetVisuAdapter() const { return _adapter; }
  void SetVisuAdapter(QELExtIVisu* adapter) { _adapter = adapter; }

  // The bag that holds this rep, or null.
  QEL2DRep* GetParent() const { return _parent; }
  void SetParent(QEL2DRep* parent) { _parent = parent; }

  // Draws the rep when the render accepts it. The base rep has nothing to draw.
  virtual void DrawShading(QELRender& render, int mode);
  virtual void DrawWireframe(QELRender& render, int mode) { DrawShading(render, mode); }
  // Drawing for a selected path (preselection, selection); by default the shading.
  virtual void DrawPath(QELRender& render, int mode, QELPathElement* path);

 protected:
  // The render's verdict on this rep with its set and bound.
  int Accept(QELRender& render);
  // The bound as stored (without what derived reps add).
  int GetOwnBound(QELMathBox2D& box) const {
    box = _bound;
    return _infinite;
  }
  void AddToBound(const QELMathBox2D& box);

 private:
  QELModelIdentificator _identificator;
  QELGraphicAttributeSet _set = QELGraphicAttributeSet(0xFD010100u, 0x000000FFu);
  QELMathBox2D _bound;
  int _infinite = 0;
  int _shown = 1;
  int _highlighted = 0;
  int _pickable = 1;
  QEL2DRep* _parent = nullptr;
  QELExtIVisu* _adapter = nullptr;
};
