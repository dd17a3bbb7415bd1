/*
 * Lets a view serve as the stored default for views of its type. SetAsDefaultFeature copies the
 * view into the defaults container reached from the view's own container. It then strips from the
 * copy its generative feature, the attributes named in Forgotten and every sketch element, and
 * puts the copy in place of the former default for the same type and context.
 * TransfertDefaultValue goes the other way: it fetches the default for this view's type, keyed by
 * the type of its father, and copies it into a given container with an empty name. The copy also
 * receives the hidden-lines mode and the make-up angle and scale.
 */
#include "QELDrwDefaultForView.h"

#include "QELDrwModelUtilities.h"
#include "QELIDescendants.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultForView, QELDrwDefault, DataExtension, "DraftingFeature", "View",
                    "BackgroundView")

QEL_TIE(QELIDrwDefault, QELDrwDefaultForView, 6);

namespace {

// What ties a view to its place, its model and its sheet: a default keeps none of it.
const char* const Forgotten[] = {"Part", "Doc", "DrwDressUp", "OLESiteList",   "Operator",
                                 "X",    "Y",   "Relation",   "DrwCalloutList"};

// Gives a null key when the access interface is absent, so each caller only has to test the key
// before using it.
QELISpecAttrKey_var KeyOf(const QELISpecAttrAccess_var& access, const char* name) {
  return QELISpecAttrKey_var(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
}

void Forget(const QELISpecAttrAccess_var& access, const char* name) {
  QELISpecAttrKey_var key = KeyOf(access, name);
  if (!key) return;
  // A single value is unset only when present. A list is emptied from its last index down to 1, so
  // each removal leaves the indexes still to visit unchanged: a list of 3 loses 3, then 2, then 1.
  if (key->GetKind() != QELAttrKind::List) {
    if (access->HasValue(key, 0)) access->UnsetValue(key, 0);
    return;
  }
  for (int i = access->GetListSize(key); i >= 1; --i) access->RemoveValue(key, i);
}

void RemoveGenerativeFeature(const QELISpecObject_var& view, const QELISpecAttrAccess_var& access) {
  QELISpecAttrKey_var key = KeyOf(access, "HlrViewattr");
  if (!key || !access->HasValue(key, 0)) return;
  // The object held in HlrViewattr is taken out of the view through Remove; an attribute with no
  // value leaves the view untouched.
  QELISpecObject_var generative(access->GetSpecObject(key, 0), QELAdopt);
  if (generative) view->Remove(generative);
}

// The sketch of this platform keeps its axis as values, not as an element of its own:
// every 2D element of the stored view goes.
void RemoveGeometry(const QELISpecObject_var& view) {
  QELIDescendants_var descendants(view);
  QELListValQELBaseUnknown_var elements;
  if (!descendants || FAILED(descendants->GetAllChildren("QELISketchElement", elements))) return;
  for (int i = 1; i <= elements.Size(); ++i) {
    QELISpecObject_var element(elements[i]);
    // Null entries are skipped. When removal through the view fails, the element is removed
    // through its own father instead, and a failure there is ignored.
    if (!element || SUCCEEDED(view->Remove(element))) continue;
    QELISpecObject_var father(element->GetFather(), QELAdopt);
    if (father) father->Remove(element);
  }
}

void CopyHiddenLinesMode(const QELISpecObject_var& from, const QELISpecObject_var& to) {
  QELISpecAttrAccess_var source(from), target(to);
  // The target keeps its own mode when the model has none.
  QELISpecAttrKey_var key = KeyOf(source, "HiddenLinesMode");
  if (key && target && source->HasValue(key, 0))
    target->SetInteger(key, source->GetInteger(key, 0), 0);
}

void CopyMakeUp(const QELISpecObject_var& from, const QELISpecObject_var& to) {
  QELIView_var source(from), target(to);
  QELIDftViewMakeUp* fromMakeUp = nullptr;
  QELIDftViewMakeUp* toMakeUp = nullptr;
  if (source) QELFindViewMakeUp(source, fromMakeUp);
  if (target) QELFindViewMakeUp(target, toMakeUp);
  // Angle and scale travel separately, each written only if reading it from the model succeeded;
  // any make-up found is released whether or not anything was copied.
  if (fromMakeUp && toMakeUp) {
    double angle = 0., scale = 1.;
    if (SUCCEEDED(fromMakeUp->GetAngle(angle))) toMakeUp->SetAngle(angle);
    if (SUCCEEDED(fromMakeUp->GetScale(scale))) toMakeUp->SetScale(scale);
  }
  if (fromMakeUp) fromMakeUp->Release();
  if (toMakeUp) toMakeUp->Release();
}

}  // namespace

QELISpecObject_var QELDrwDefaultForView::TransfertDefaultValue(QELUnicodeString,
                                                               QELIContainer_var container) {
  // Returns a null object when this view has no implementation, no defaults container answers for
  // the given container, or no default exists for its type in the context of its father's type.
  QELISpecObject_var self(GetImpl());
  QELIDrwDefaultContainer_var defaults = DefaultsFor(container);
  if (!self || !defaults) return QELISpecObject_var();
  const std::string type = self->GetType().ToUTF8();
  const std::string context = FatherType(self).ToUTF8();
  QELISpecObject_var model =
      defaults->GetDefaultFeature(type.c_str(), context.c_str(), QELUnicodeString());
  if (!model) return QELISpecObject_var();
  QELISpecObject_var copy = CopyInto(model, QELUnicodeString(), container);
  if (!copy) return copy;
  // The copy gets an empty name, and the hidden-lines mode and make-up are then copied explicitly
  // from the model.
  copy->SetName(QELUnicodeString());
  CopyHiddenLinesMode(model, copy);
  CopyMakeUp(model, copy);
  return copy;
}

// Stores a stripped copy of this view as the default for its type in the given context; a null
// context looks up the former default under an empty one.
void QELDrwDefaultForView::SetAsDefaultFeature(const char* context) {
  QELISpecObject_var view(GetImpl());
  QELIContainer_var own(view ? view->GetFeatContainer() : nullptr, QELAdopt);
  QELIDrwDefaultContainer_var defaults = DefaultsOf(own);
  // Without a defaults container nothing is stored and no former default is touched.
  QELIContainer_var target(defaults);
  if (!target) return;
  const std::string type = view->GetType().ToUTF8();
  // The former default goes only once its successor is stored.
  QELISpecObject_var old =
      defaults->GetDefaultFeature(type.c_str(), context ? context : "", QELUnicodeString());
  QELISpecObject_var copy = CopyInto(view, QELUnicodeString(), target);
  // If the copy fails, the former default stays in place.
  if (!copy) return;
  WriteContext(copy, context);
  QELISpecAttrAccess_var access(copy);
  // The copy is stripped, not the view: first its generative feature, then each attribute named in
  // Forgotten, then every sketch element under it.
  RemoveGenerativeFeature(copy, access);
  for (const char* name : Forgotten) Forget(access, name);
  RemoveGeometry(copy);
  Replace(old, copy, 0);
}
