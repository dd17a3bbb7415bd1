/*
 * Holds an ordered list of graphic primitives, each with its own attribute set and reference code,
 * and owns the primitives through unique_ptr. Positions given to the accessors count from 1. The
 * rep's bound is not worked out from the primitives; callers grow it with AddBoundingElement.
 * Drawing first asks the render to accept the whole rep, then asks again for each entry with its
 * set and code before that primitive draws.
 */
#include "QEL2DCustomRep.h"

#include <stdexcept>
#include <string>

#include "QELGPInput.h"
#include "QELGraphicPrimitive.h"
#include "QELLineicGraphicAttribut.h"
#include "QELRender.h"

QEL2DCustomRep::~QEL2DCustomRep() = default;

void QEL2DCustomRep::AddGP(QELGraphicPrimitive* primitive, const QELGraphicAttributeSet& set, int referenceCode) {
  if (!primitive) throw std::invalid_argument("QEL2DCustomRep::AddGP: null primitive");
  // The rep takes ownership of the primitive; the attribute set is stored by value.
  _entries.push_back({std::unique_ptr<QELGraphicPrimitive>(primitive), set, referenceCode});
}

const QEL2DCustomRep::Entry& QEL2DCustomRep::At(int position) const {
  // Valid positions are 1 to GetGPSize(); position 1 is the first primitive added.
  if (position < 1 || position > GetGPSize())
    throw std::out_of_range("QEL2DCustomRep: no primitive at " + std::to_string(position));
  return _entries[static_cast<size_t>(position - 1)];
}

QELGraphicPrimitive* QEL2DCustomRep::GetGP(int position) const { return At(position).primitive.get(); }

QELGraphicAttributeSet* QEL2DCustomRep::GetAttribut(int position) {
  return const_cast<QELGraphicAttributeSet*>(&At(position).set);
}

int QEL2DCustomRep::GetReferenceCode(int position) const { return At(position).code; }

int QEL2DCustomRep::RemoveGP(QELGraphicPrimitive* primitive) {
  for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
    if (entry->primitive.get() != primitive) continue;
    // Ownership is released before the erase, so the primitive is not deleted and goes back to the
    // caller. Only the first matching entry is removed.
    entry->primitive.release();
    _entries.erase(entry);
    return 1;
  }
  return 0;
}

// Clearing deletes every primitive through its unique_ptr.
void QEL2DCustomRep::RemoveAllGP() { _entries.clear(); }

void QEL2DCustomRep::AddBoundingElement(const QELMathBox2D& box) {
  if (box.IsEmpty()) return;
  // An empty or inverted box is ignored silently rather than rejected.
  if (box.GetLow().GetX() > box.GetHigh().GetX() || box.GetLow().GetY() > box.GetHigh().GetY()) return;
  AddToBound(box);
}

void QEL2DCustomRep::AddBoundingElement(float xmin, float xmax, float ymin, float ymax) {
  for (double value : {xmin, xmax, ymin, ymax}) QELCheckFinite(value, "QEL2DCustomRep::AddBoundingElement");
  // The arguments come in the order xmin, xmax, ymin, ymax; the box is built from the (xmin, ymin)
  // and (xmax, ymax) corners.
  AddBoundingElement(QELMathBox2D(QELMathPoint2D(xmin, ymin), QELMathPoint2D(xmax, ymax)));
}

void QEL2DCustomRep::SetGraphicAttribut(const QELLineicGraphicAttribut& attribut) {
  int red = 0, green = 0, blue = 0;
  attribut.GetColor(red, green, blue);
  int lineType = attribut.GetLineType(), thickness = attribut.GetThickness();
  for (auto entry = _entries.rbegin(); entry != _entries.rend(); ++entry) {
    QELGraphicAttributeSet& set = entry->set;
    // Every entry receives the same values. The alpha is always 255, and a line type outside 0 to
    // 63 or a thickness outside 0 to 15 falls back to 1.
    set.SetColorRGBA(red, green, blue, 255);
    set.SetColorIndex(255);
    set.SetLineType(lineType >= 0 && lineType < 64 ? lineType : 1);
    set.SetThickness(thickness >= 0 && thickness < 16 ? thickness : 1);
    // A pick mode of 0 marks the entries not pickable.
    set.SetNotPickable(attribut.GetPickMode() ? 0 : 1);
  }
}

void QEL2DCustomRep::DrawShading(QELRender& render, int /*mode*/) {
  if (!Accept(render)) return;
  // The render can filter single entries by their set and reference code, for example when
  // picking.
  for (const Entry& entry : _entries)
    if (render.AcceptGPSet(entry.set, entry.code)) entry.primitive->Draw(render);
}
