#include "QELViewName.h"

#include <vector>

#include "QELCatalog.h"
#include "QELFormula.h"
#include "QELIDrwFactory.h"
#include "QELIViewName.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELWskParm.h"
#include "QELWskParmFactory.h"
#include "TIE_QELIViewName.h"

QEL_IMPLEMENT_CLASS(QELViewName, QELBaseUnknown, DataExtension, "DraftingFeature", "ViewName")
QEL_TIE(QELIViewName, QELViewName, 6);

const char* const QELViewNameFormulaBody = "a1+a2+a3";
const char* const QELViewNameSectionFormulaBody = "a1+a2+\"-\"+a2+a3";

namespace {

QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  return feature ? QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt) : QELISpecAttrKey_var();
}

// The key, added to the feature as that kind when it has none.
QELISpecAttrKey_var KeyOrAdd(QELSpecObject* feature, const char* name, QELAttrKind kind) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key && feature) key = QELISpecAttrKey_var(feature->AddAttribute(name, kind, QELAttrKind::None), QELAdopt);
  return key;
}

QELBaseUnknown_var Held(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || key->GetKind() == QELAttrKind::List || !feature->HasValue(key, 0)) return {};
  QELAttrKind kind = key->GetKind();
  if (kind == QELAttrKind::External) return QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt);
  if (kind == QELAttrKind::SpecObject || kind == QELAttrKind::Component) {
    QELISpecObject* held = feature->GetSpecObject(key, 0);
    QELBaseUnknown_var result(held);
    if (held) held->Release();
    return result;
  }
  return {};
}

// The three parts of a name feature, in formula input order; false when one is missing.
bool Parts(QELSpecObject* viewName, std::vector<QELWskParm*>& parts) {
  for (const char* name : {"Prefix", "Ident", "Suffix"}) {
    QELWskParm* part = QELWskParm::Find(Held(viewName, name));
    if (!part) return false;
    parts.push_back(part);
  }
  return true;
}

}  // namespace

QELBaseUnknown_var QELViewName::GetParameter(const char* name) {
  if (!name || !*name) return {};
  return Held(QELSpecObject::FromObject(GetImpl()), name);
}

QELISpecObject_var QELDrwCreateViewName(QELIContainer* container) {
  QELIDrwFactory_var factory(container);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateViewName(IID_QELISpecObject, &made)) || !made) return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
}

HRESULT QELDrwAttachViewName(QELISpecObject* view, QELISpecObject* viewName) {
  QELSpecObject* viewFeature = QELSpecObject::FromObject(view);
  QELSpecObject* nameFeature = QELSpecObject::FromObject(viewName);
  if (!viewFeature || !nameFeature) return E_INVALIDARG;
  std::vector<QELWskParm*> parts;
  if (!Parts(nameFeature, parts)) return E_INVALIDARG;
  QELISpecAttrKey_var nameLink = KeyOrAdd(viewFeature, "ViewName", QELAttrKind::Component);
  QELISpecAttrKey_var nameKey = KeyOrAdd(viewFeature, "Name", QELAttrKind::External);
  QELISpecAttrKey_var formulaKey = KeyOf(nameFeature, "Formula");
  QELIWskParmFactory_var factory(view);
  if (!nameLink || !nameKey || !formulaKey || !factory) return E_FAIL;
  QELIWskParm_var name = factory->CreateString("Name", "(view name)");
  // The platform's formula creation takes a third text that this platform puts before
  // the body; the name formula has none, so the formula is made from its name and
  // comment alone.
  QELFormula* made = name ? QELWskParmFactory::MakeFormula("r1", "c1", QELWskParm::Find(name), parts,
                                                           QELViewNameFormulaBody)
                          : nullptr;
  if (!made) return E_FAIL;
  QELIWskRelation_var formula(made);
  made->Release();
  if (!formula) return E_FAIL;
  formula->SetUserAccess(2);
  // The formula first, so that a view never shows a name feature without one.
  if (FAILED(nameFeature->SetExternalObject(formulaKey, formula, 0))) return E_FAIL;
  if (FAILED(viewFeature->SetExternalObject(nameKey, name, 0))) return E_FAIL;
  return viewFeature->SetSpecObject(nameLink, viewName, 0);
}

HRESULT QELDrwSetViewNameFormula(QELISpecObject* viewName, int section) {
  QELSpecObject* feature = QELSpecObject::FromObject(viewName);
  QELBaseUnknown_var held = Held(feature, "Formula");
  QELFormula* formula = dynamic_cast<QELFormula*>(held ? held->GetImpl() : nullptr);
  std::vector<QELWskParm*> parts;
  if (!formula || !Parts(feature, parts)) return E_FAIL;
  HRESULT rc = formula->Modify(parts, section ? QELViewNameSectionFormulaBody : QELViewNameFormulaBody);
  if (FAILED(rc)) return rc;
  // A new body is not evaluated by itself: the name must follow it at once.
  formula->Activate();
  return formula->Evaluate() ? S_OK : E_FAIL;
}
