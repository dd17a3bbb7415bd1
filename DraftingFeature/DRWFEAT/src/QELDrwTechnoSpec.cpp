/*
 * Keeps an ordered list of linked techno features, in a "TechnoFeatures" list attribute on views,
 * sheets and drawings, and decides which commands a drawing or sheet allows. Adding creates the
 * attribute on first use and refuses duplicates, removing drops every match, and reading can also
 * climb the fathers, so a view sees what its sheet and drawing hold. QELSheetCmdAvailabilityMng
 * returns 0 to refuse a command: drawings refuse every command, and a sheet refuses Delete when no
 * other sheet of its drawing remains.
 */
#include "QELDrwTechnoSpec.h"

#include <cstring>
#include <set>

#include "QELICmdAvailabilityMng.h"
#include "QELIContainer.h"
#include "QELInstanciateForCopy.h"
#include "QELIDrawing.h"
#include "QELIDrwTechnoSpec.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICmdAvailabilityMng.h"
#include "TIE_QELIDrwTechnoSpec.h"

QEL_IMPLEMENT_CLASS(QELDrwTechnoSpec, QELBaseUnknown, CodeExtension, "DraftingFeature", "View", "Sheet", "DrwDrawing")
QEL_TIE(QELIDrwTechnoSpec, QELDrwTechnoSpec, 6);

QEL_IMPLEMENT_CLASS(QELSheetCmdAvailabilityMng, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwDrawing")
QEL_TIE(QELICmdAvailabilityMng, QELSheetCmdAvailabilityMng, 6);

namespace {

// With create false, a missing attribute gives a null key. GetTechnoFeatures reads that as an
// empty list, and RemoveTechnoFeature as a failure.
QELISpecAttrKey_var TechnoKey(QELSpecObject* feature, bool create) {
  if (!feature) return {};
  QELISpecAttrKey_var key(feature->GetAttrKey("TechnoFeatures"), QELAdopt);
  if (!key && create)
    key = QELISpecAttrKey_var(feature->AddAttribute("TechnoFeatures", QELAttrKind::List, QELAttrKind::SpecObject),
                              QELAdopt);
  // An attribute of that name that is no list of features is not ours to write.
  if (key && (key->GetKind() != QELAttrKind::List || key->GetElementKind() != QELAttrKind::SpecObject)) return {};
  return key;
}

}  // namespace

HRESULT QELDrwTechnoSpec::AddTechnoFeature(QELBaseUnknown* feature) {
  QELISpecObject_var techno(feature);
  if (!techno) return E_INVALIDARG;
  QELSpecObject* self = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = TechnoKey(self, true);
  if (!key) return E_FAIL;
  // Positions are 1-based, and the new feature goes at size+1, after every held one.
  int size = self->GetListSize(key);
  for (int i = 1; i <= size; i++) {
    QELISpecObject_var held(self->GetSpecObject(key, i), QELAdopt);
    // A feature that is already held makes the add fail, so it never appears twice.
    if (held && held->IsEqual(techno)) return E_FAIL;
  }
  return FAILED(self->SetSpecObject(key, techno, size + 1)) ? E_FAIL : S_OK;
}

HRESULT QELDrwTechnoSpec::RemoveTechnoFeature(QELBaseUnknown* feature) {
  QELSpecObject* self = QELSpecObject::FromObject(GetImpl());
  QELISpecAttrKey_var key = TechnoKey(self, false);
  if (!key) return E_FAIL;
  // Walking down from the end keeps lower positions valid while RemoveValue shifts the later ones.
  // Every copy is removed, and S_OK comes back even when nothing matched or feature is null.
  for (int i = self->GetListSize(key); i >= 1; i--) {
    QELISpecObject_var held(self->GetSpecObject(key, i), QELAdopt);
    if (held && feature && held->IsEqual(feature)) self->RemoveValue(key, i);
  }
  return S_OK;
}

// scope 0 reads this object's own list, 1 only the fathers' lists and 2 both; any other scope adds
// nothing. Results are appended to features, which is never cleared.
HRESULT QELDrwTechnoSpec::GetTechnoFeatures(const char* interfaceName, int scope, QELListPtrQELBaseUnknown& features) {
  QELSpecObject* self = QELSpecObject::FromObject(GetImpl());
  if (self && (scope == 0 || scope == 2)) {
    QELISpecAttrKey_var key = TechnoKey(self, false);
    int size = key ? self->GetListSize(key) : 0;
    for (int i = 1; i <= size; i++) {
      QELISpecObject_var held(self->GetSpecObject(key, i), QELAdopt);
      void* answer = nullptr;
      // An entry that does not answer the interface is appended as null, so positions stay aligned
      // with the stored list.
      if (held && interfaceName && FAILED(held->QueryInterface(interfaceName, &answer))) answer = nullptr;
      features.Append(static_cast<QELBaseUnknown*>(answer));
    }
  }
  if (self && (scope == 1 || scope == 2)) {
    // Fathers never loop in a sound model; the guard keeps a broken one from hanging.
    std::set<const QELBaseUnknown*> met{self};
    QELISpecObject_var father(self->GetFather(), QELAdopt);
    // Each father is asked with scope 0, because this loop does the climbing itself. The climb
    // stops at the first father without the techno interface.
    while (father && met.insert(father->GetImpl()).second) {
      QELIDrwTechnoSpec_var above(father);
      if (!above) break;
      above->GetTechnoFeatures(interfaceName, 0, features);
      father = QELISpecObject_var(father->GetFather(), QELAdopt);
    }
  }
  return S_OK;
}

HRESULT QELDrwTechnoSpec::AddTechnoFeatureCopies(QELListPtrQELBaseUnknown* features) {
  if (!features) return E_FAIL;
  // The result for each feature is ignored, so a feature that cannot be copied does not stop the
  // rest.
  for (int i = 1; i <= features->Size(); i++) AddTechnoFeatureCopy((*features)[i]);
  return S_OK;
}

HRESULT QELDrwTechnoSpec::AddTechnoFeatureCopy(QELBaseUnknown* feature) {
  if (!QELISpecObject_var(feature)) return E_INVALIDARG;
  // The copy lands beside the original, named by its container.
  QELISpecObject_var copy(
      QELBaseUnknown_var(InstanciateForCopy(feature, QELUnicodeString(), nullptr, "QELISpecObject"), QELAdopt));
  if (!copy) return E_FAIL;
  // The copy is a new object, so the duplicate check does not refuse it. The result of this add is
  // not passed back.
  AddTechnoFeature(copy);
  return S_OK;
}

int QELSheetCmdAvailabilityMng::IsCommandAvailable(QELBaseUnknown* object, const char* command) {
  if (!object) return 1;
  QELBaseUnknown* impl = object->GetImpl();
  // Drawing objects refuse every command, even a null one.
  if (impl->IsAKindOf("Drawing") || impl->IsAKindOf("DrwDrawing")) return 0;
  if (!impl->IsAKindOf("Sheet")) return 1;
  if (!command || std::strcmp(command, "Delete") != 0) return 1;
  QELISpecObject_var sheet(object);
  QELIDrawing_var drawing(sheet ? QELISpecObject_var(sheet->GetFather(), QELAdopt) : QELISpecObject_var());
  if (!drawing) return 0;
  // A sheet can be deleted only while another sheet remains. A sheet whose father is not a drawing
  // cannot be deleted.
  return drawing->GetSheetList().Size() > 1 ? 1 : 0;
}
