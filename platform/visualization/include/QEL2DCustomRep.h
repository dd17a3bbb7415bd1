// A representation made of primitives, each with its own attribute set (a copy the
// rep keeps) and a reference code that picks report. The rep owns its primitives.
// Positions count from 1.
#pragma once

#include <memory>
#include <vector>

#include "QEL2DRep.h"
#include "QELGraphicPrimitive.h"

class QELLineicGraphicAttribut;

class QEL2DCustomRep : public QEL2DRep {
 public:
  QEL2DCustomRep() = default;
  explicit QEL2DCustomRep(const QELModelIdentificator& identificator) : QEL2DRep(identificator) {}
  ~QEL2DCustomRep() override;

  // Takes ownership of the primitive; a null primitive raises std::invalid_argument.
  void AddGP(QELGraphicPrimitive* primitive, const QELGraphicAttributeSet& set = QELGraphicAttributeSet(),
             int referenceCode = 0);
  int GetGPSize() const { return static_cast<int>(_entries.size()); }
  // Outside 1 .. GetGPSize() raises std::out_of_range.
  QELGraphicPrimitive* GetGP(int position) const;
  QELGraphicAttributeSet* GetAttribut(int position);
  int GetReferenceCode(int position) const;
  // Takes the primitive out and hands it back to the caller (0 when it is not here).
  int RemoveGP(QELGraphicPrimitive* primitive);
  // Removes and destroys every primitive.
  void RemoveAllGP();

  // Widens the bound by the box; a box with min above max (nothing) adds nothing.
  void AddBoundingElement(const QELMathBox2D& box);
  void AddBoundingElement(float xmin, float xmax, float ymin, float ymax);

  // Styles every primitive, last to first: colour (index 255, opaque), line type
  // (below 64, else 1), thickness class (below 16, else 1), not-pickable bit cleared
  // when the pick mode is nonzero.
  void SetGraphicAttribut(const QELLineicGraphicAttribut& attribut);

  void DrawShading(QELRender& render, int mode) override;

 private:
  struct Entry {
    std::unique_ptr<QELGraphicPrimitive> primitive;
    QELGraphicAttributeSet set;
    int code;
  };
  const Entry& At(int position) const;
  std::vector<Entry> _entries;
};
