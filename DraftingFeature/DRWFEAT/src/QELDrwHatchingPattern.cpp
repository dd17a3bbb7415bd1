/*
 * Stores a hatching pattern as attributes of its feature: offset, angle, pitch, texture, thickness
 * and color, plus a "Hatching" list of further hatching features. Writing a QELHatchingPattern
 * puts family 0 into this feature and each later family into a newly made hatching feature
 * appended to the list. Reading builds a QELHatchingPattern with one family per feature, this one
 * first and then the list in order. Comments go through the shared pattern support.
 */
#include "QELDrwHatchingPattern.h"

#include "QELDrwOperatorSupport.h"
#include "QELDrwPatternSupport.h"
#include "QELHatchingPattern.h"
#include "QELIContainer.h"
#include "QELIDrwHatchingPattern.h"
#include "QELISpecObject.h"
#include "QELTie.h"
#include "TIE_QELIDrwHatchingPattern.h"

QEL_IMPLEMENT_CLASS(QELDrwHatchingPattern, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "HatchingPattern")
QEL_TIE(QELIDrwHatchingPattern, QELDrwHatchingPattern, 6);

namespace S = QELDrwOperatorSupport;

namespace {

// Writes through the interface setters and ignores their return codes.
void WriteFamily(QELIDrwHatchingPattern* target, const QELHatchingPattern::Family& family) {
  target->SetOffset(family.offset);
  target->SetAngle(family.angle);
  target->SetPitch(family.pitch);
  target->SetTexture(family.texture);
  target->SetThickness(family.thickness);
  target->SetColor(family.color);
}

// Reals are narrowed to float. The field order offset, angle, pitch, texture, thickness, color
// matches WriteFamily.
QELHatchingPattern::Family ReadFamily(QELIDrwHatchingPattern* source) {
  return {static_cast<float>(source->GetOffset()),
          static_cast<float>(source->GetAngle()),
          static_cast<float>(source->GetPitch()),
          source->GetTexture(),
          source->GetThickness(),
          source->GetColor()};
}

}  // namespace

HRESULT QELDrwHatchingPattern::SetComment(const QELUnicodeString& comment) {
  return QELDrwPatternSupport::SetComment(GetImpl(), comment);
}

QELUnicodeString QELDrwHatchingPattern::GetComment() {
  return QELDrwPatternSupport::GetComment(GetImpl());
}

HRESULT QELDrwHatchingPattern::SetPatternVisu(const QELPatternVisu* visu) {
  QELISpecObject_var self(GetImpl());
  // The feature container is adopted. It becomes the place where further families are made.
  QELBaseUnknown_var container(self ? self->GetFeatContainer() : nullptr, QELAdopt);
  return WriteFamilies(visu, container);
}

// The trailing spec object argument is ignored. The caller supplies the container directly.
HRESULT QELDrwHatchingPattern::SetPatternVisuInContainer(const QELPatternVisu* visu,
                                                         const QELIContainer_var& container,
                                                         const QELISpecObject_var&) {
  return WriteFamilies(visu, container);
}

HRESULT QELDrwHatchingPattern::WriteFamilies(const QELPatternVisu* visu,
                                             QELBaseUnknown* container) {
  auto* hatching = dynamic_cast<const QELHatchingPattern*>(visu);
  // Anything that is not a hatching pattern, or that has no families, is refused before any
  // attribute is written.
  if (!hatching || hatching->GetFamilyCount() == 0) return E_INVALIDARG;
  QELIDrwHatchingPattern_var self(GetImpl());
  WriteFamily(self, hatching->GetFamily(0));
  // With 3 families, family 0 goes into this feature and families 1 and 2 go into two new features
  // appended in that order. The result is S_OK even if the loop stops early.
  for (int i = 1; i < hatching->GetFamilyCount(); i++) {
    // Without a place to make them, the further families stay unmade.
    QELIDrwHatchingPattern_var further(QELDrwPatternSupport::NewHatching(container));
    if (!further) break;
    WriteFamily(further, hatching->GetFamily(i));
    AddHatching(further);
  }
  return S_OK;
}

QELPatternVisu* QELDrwHatchingPattern::GetPatternVisu() {
  // The caller receives a newly allocated pattern; nothing here keeps a pointer to it.
  std::vector<QELISpecObject_var> further = S::GetList(GetImpl(), "Hatching");
  auto* visu = new QELHatchingPattern(0);
  visu->InitHatch(1 + static_cast<int>(further.size()));
  visu->GetFamily(0) = ReadFamily(QELIDrwHatchingPattern_var(GetImpl()));
  // Slot i+1 matches list entry i. With two further features, families 1 and 2 are filled, and an
  // entry that is not a hatching pattern keeps the slot as InitHatch left it.
  for (size_t i = 0; i < further.size(); i++)
    if (QELIDrwHatchingPattern_var family(further[i]); family)
      visu->GetFamily(static_cast<int>(i) + 1) = ReadFamily(family);
  return visu;
}

HRESULT QELDrwHatchingPattern::SetOffset(double offset) {
  return S::SetReal(GetImpl(), "Offset", offset);
}
HRESULT QELDrwHatchingPattern::SetAngle(double angle) {
  return S::SetReal(GetImpl(), "Angle", angle);
}
HRESULT QELDrwHatchingPattern::SetPitch(double pitch) {
  return S::SetReal(GetImpl(), "Pitch", pitch);
}
HRESULT QELDrwHatchingPattern::SetTexture(int texture) {
  return S::SetInteger(GetImpl(), "Texture", texture);
}
HRESULT QELDrwHatchingPattern::SetThickness(int thickness) {
  // GetThickness reads the same attribute name, so change both together.
  return S::SetInteger(GetImpl(), "Thikness", thickness);
}
HRESULT QELDrwHatchingPattern::SetColor(int color) {
  return S::SetInteger(GetImpl(), "Color", color);
}

HRESULT QELDrwHatchingPattern::AddHatching(const QELIDrwHatchingPattern_var& hatching) {
  if (!hatching) return E_INVALIDARG;
  return S::AppendToList(GetImpl(), "Hatching", hatching);
}

double QELDrwHatchingPattern::GetOffset() { return S::GetReal(GetImpl(), "Offset", 0.); }
double QELDrwHatchingPattern::GetAngle() { return S::GetReal(GetImpl(), "Angle", 0.); }
double QELDrwHatchingPattern::GetPitch() { return S::GetReal(GetImpl(), "Pitch", 0.); }
int QELDrwHatchingPattern::GetTexture() { return S::GetInteger(GetImpl(), "Texture", 0); }
int QELDrwHatchingPattern::GetThickness() { return S::GetInteger(GetImpl(), "Thikness", 0); }
int QELDrwHatchingPattern::GetColor() { return S::GetInteger(GetImpl(), "Color", 0); }
