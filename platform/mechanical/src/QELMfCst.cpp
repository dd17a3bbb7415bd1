// Constraints of the mechanical modeler: the "Constraint" start-up of the catalog
// "MechMod.feat", the reading of a constraint's elements (QELICst) and the access to
// its "elts" list shared with its copy and paste.
#include "QELCatalog.h"
#include "QELICst.h"
#include "QELContainer.h"
#include "QELIContainer.h"
#include "QELIDimCst.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELMfCstElements.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICst.h"
#include "TIE_QELIDimCst.h"

namespace {

// "elts" is declared as a list of spec objects. The static registration below adds this definition
// to "MechMod.feat" at load time, beside the part feature document's own definition for the same
// catalog.
void DefineConstraints(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("Constraint").AddAttribute("elts", QELAttrKind::List, QELAttrKind::SpecObject);
}

struct Registration {
  Registration() { QELCatalogRegistry::Register("MechMod.feat", &DefineConstraints); }
} registration;

// Read and Write branch on this, so an "elts" list whose values are external goes through the
// external accessors instead of the spec-object ones.
bool HoldsExternals(QELISpecAttrKey* key) {
  QELSpecAttrKey* k = QELSpecAttrKey::FromObject(key);
  return k && k->ValueKind() == QELAttrKind::External;
}

}  // namespace

QELListValQELBaseUnknown_var QELMfCstElements::Read(QELSpecObject* constraint) {
  QELListValQELBaseUnknown_var elements;
  // An empty key stands for a null constraint or a feature without "elts"; both give an empty
  // list.
  QELISpecAttrKey_var key(constraint ? constraint->GetAttrKey("elts") : nullptr, QELAdopt);
  if (!key) return elements;
  bool externals = HoldsExternals(key);
  // Entries run from 1 to the list size, and each answer is adopted even when null. An unset entry
  // therefore still adds an empty handle, and element i of the result stays entry i of "elts".
  for (int i = 1, n = constraint->GetListSize(key); i <= n; ++i) {
    QELBaseUnknown* element = externals
                                  ? constraint->GetExternalObject(key, i)
                                  : static_cast<QELBaseUnknown*>(constraint->GetSpecObject(key, i));
    elements.Append(QELBaseUnknown_var(element, QELAdopt));
  }
  return elements;
}

HRESULT QELMfCstElements::Write(QELSpecObject* constraint, int position, QELBaseUnknown* element) {
  QELISpecAttrKey_var key(constraint ? constraint->GetAttrKey("elts") : nullptr, QELAdopt);
  // Only existing entries can be replaced. With 3 entries, positions 0 and 4 are refused, so Write
  // never grows the list.
  if (!key || position < 1 || position > constraint->GetListSize(key)) return E_INVALIDARG;
  if (HoldsExternals(key)) return constraint->SetExternalObject(key, element, position);
  // In a spec-object list, an element that does not answer QELISpecObject is refused.
  QELISpecObject_var feature(element);
  return feature ? constraint->SetSpecObject(key, feature, position) : E_INVALIDARG;
}

// QELICst and QELIDimCst of constraint features. The drawing constraint ("ConstraintDRW") is a
// constraint of the modeler on a drawing's elements.
class QELMfCst : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetElements(QELBaseUnknown_var& first, QELBaseUnknown_var& second,
                      QELBaseUnknown_var& third) {
    // The outputs are cleared first, so a failure or a short list leaves empty handles rather than
    // earlier values.
    first = second = third = QELBaseUnknown_var();
    QELSpecObject* constraint = QELSpecObject::FromObject(GetImpl());
    if (!constraint || constraint->IsRemoved()) return E_FAIL;
    QELListValQELBaseUnknown_var elements = QELMfCstElements::Read(constraint);
    QELBaseUnknown_var* out[3] = {&first, &second, &third};
    // Only the first three elements are given. With two elements, third stays empty; a fourth
    // element is never reported.
    for (int i = 1; i <= 3 && i <= elements.Size(); ++i) *out[i - 1] = elements[i];
    return S_OK;
  }

  HRESULT GetParents(QELIContainer* container, QELBaseUnknown_var& first,
                     QELBaseUnknown_var& second, QELBaseUnknown_var& third) {
    first = second = third = QELBaseUnknown_var();
    QELSpecObject* constraint = QELSpecObject::FromObject(GetImpl());
    QELContainer* within = QELContainer::FromObject(container);
    // E_FAIL when the container is not a QELContainer, or when the constraint is missing or
    // removed.
    if (!within || !constraint || constraint->IsRemoved()) return E_FAIL;
    QELListValQELBaseUnknown_var elements = QELMfCstElements::Read(constraint);
    QELBaseUnknown_var* out[3] = {&first, &second, &third};
    for (int i = 1; i <= 3 && i <= elements.Size(); ++i) {
      QELSpecObject* element = QELSpecObject::FromObject(elements[i]);
      // An element that is not a feature, or lives in another container, leaves its slot empty, so
      // slots keep the same positions as in GetElements.
      if (element && element->Container() == within) *out[i - 1] = elements[i];
    }
    return S_OK;
  }
};

// The same extension serves both "Constraint" and "ConstraintDRW" features.
QEL_IMPLEMENT_CLASS(QELMfCst, QELBaseUnknown, CodeExtension, "MechanicalModeler", "Constraint",
                    "ConstraintDRW")
QEL_TIE(QELICst, QELMfCst, 6);
// One class answers both QELICst and QELIDimCst.
QEL_TIE(QELIDimCst, QELMfCst, 6);
