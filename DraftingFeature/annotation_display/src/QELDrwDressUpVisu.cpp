#include "QELDrwDressUpVisu.h"

#include "QEL2DBagRep.h"
#include "QELI2DGeoVisu.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELI2DGeoVisu.h"

QEL_IMPLEMENT_CLASS(QELDrwDressUpVisu, QELExtIVisu, DataExtension, "DraftingFeature", "DrwDressUp")
QEL_TIE(QELI2DGeoVisu, QELDrwDressUpVisu, 6);

namespace {

// The dress-up keeps each kind of element in a list of components; its other attributes
// hold nothing to show.
bool IsListOfComponents(const QELSpecAttrKey* key) {
  return key->IsList() && key->ValueKind() == QELAttrKind::Component;
}

// A rep already in a group belongs to whoever shows it there.
void AddRepOf(QEL2DBagRep& bag, QELBaseUnknown* component) {
  QELI2DGeoVisu_var visu(component);
  QEL2DRep* rep = visu ? visu->GetRep() : nullptr;
  if (rep && !rep->GetParent()) bag.AddChild(rep);
}

}  // namespace

QEL2DRep* QELDrwDressUpVisu::BuildRep() {
  auto* bag = new QEL2DBagRep;
  QELSpecObject* dressUp = QELSpecObject::FromObject(GetImpl());
  if (!dressUp) return bag;
  for (QELSpecAttrKey* listed : dressUp->AttributeKeys()) {
    if (!IsListOfComponents(listed)) continue;
    QELISpecAttrKey_var key(dressUp->GetAttrKey(listed->Name().c_str()), QELAdopt);
    const int size = key ? dressUp->GetListSize(key) : 0;
    for (int i = 1; i <= size; ++i) {
      QELISpecObject_var component(dressUp->GetSpecObject(key, i), QELAdopt);
      AddRepOf(*bag, component);
    }
  }
  return bag;
}
