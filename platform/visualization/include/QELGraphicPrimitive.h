// A graphic primitive: geometry that a representation holds and a render draws in the
// coordinates of the representation. Primitives are owned by their representation.
#pragma once

class QELRender;
class QELMathBox2D;

class QELGraphicPrimitive {
 public:
  QELGraphicPrimitive() = default;
  virtual ~QELGraphicPrimitive() = default;
  QELGraphicPrimitive(const QELGraphicPrimitive&) = delete;
  QELGraphicPrimitive& operator=(const QELGraphicPrimitive&) = delete;

  virtual void Draw(QELRender& render) const = 0;
  // The box the primitive covers, in its own coordinates (empty when it covers none).
  virtual void GetBoundingBox(QELMathBox2D& box) const = 0;
  virtual const char* GetClassId() const = 0;
};
