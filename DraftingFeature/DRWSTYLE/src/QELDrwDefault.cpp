/*
 * Keeps default features for drawing annotations in the drawing's default container and makes new
 * features from them. StoreAsDefault copies a feature into that container, strips its Elder entity
 * link and records its context, and only then deletes the default it replaces.
 * TransfertDefaultValue finds the stored default for a feature, by its father's type or by a
 * sub-kind, and copies it into a target container. The static helpers here (finding the default
 * container, copying, editing attributes, deleting) are shared with the callout, dimension,
 * dress-up and sheet variants, which add their own clean-up around these steps.
 */
#include "QELDrwDefault.h"

#include "LifeCycleObject.h"
#include "QELDrwAnnotationAttributes.h"
#include "QELDrwSession.h"
#include "QELIDftDimCumulate.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwSimpleText.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELInstanciateForCopy.h"
#include "QELTrace.h"
#include "TIE_QELIDrwDefault.h"

QEL_IMPLEMENT_CLASS(QELDrwDefault, QELBaseUnknown, DataExtension, "DraftingFeature", "DrwAreaFill",
                    "DrwFormat", "DrwText", "DrwWelding", "DrwSimpleText", "DrwDatumTarget",
                    "DrwDatumFeature", "DrwBalloon", "Detail", "Pattern", "HatchingPattern",
                    "DottingPattern", "ColoringPattern", "MarkupArrow")

QEL_TIE(QELIDrwDefault, QELDrwDefault, 6);

QELTrace& DrwDefaultTrace() {
  // One trace shared by the default classes, writing to standard error under the "[DRWDEFAULT] "
  // prefix.
  static QELTrace trace("DRWDEFAULT", "[DRWDEFAULT] ", "STDERR", 1024);
  return trace;
}

namespace {

// The kind name of a dimension type; empty for the types that have none.
const char* DimensionKind(int type) {
  // These ranges must stay in step with TypeMatches in QELDrwDefaultContainer.cpp, because the
  // kind named here is the key that FindBySubKind matches. For example, type 6 gives "Radius" and
  // type 15 gives "".
  if (type >= 0 && type <= 3) return "Distance";
  if (type == 4) return "Angle";
  if (type >= 5 && type <= 8) return "Radius";
  if (type >= 9 && type <= 13) return "Diameter";
  if (type == 14) return "Chamfer";
  return "";
}

QELISpecAttrKey_var KeyOf(const QELISpecAttrAccess_var& access, const char* name) {
  // The key returned by GetAttrKey is adopted; a null access gives a null key.
  return QELISpecAttrKey_var(access ? access->GetAttrKey(name) : nullptr, QELAdopt);
}

}  // namespace

// Simple texts are known by their type name, and dimensions by their kind with "Cumulate" appended
// when cumulated, so a cumulated type 2 gives "DistanceCumulate". Other features, and dimensions
// of types outside 0 to 14, give an empty string, which makes GetDefaultFeature fall back to
// lookup by type.
QELUnicodeString QELDrwDefault::SubKindOf(const QELISpecObject_var& feature) {
  if (!feature) return QELUnicodeString();
  if (QELIDrwSimpleText_var(feature)) return feature->GetType();
  QELIDrwDimDimension_var dimension(feature);
  if (!dimension) return QELUnicodeString();
  std::string kind = DimensionKind(dimension->GetDimType());
  QELIDftDimCumulate_var cumulate(feature);
  if (!kind.empty() && cumulate && SUCCEEDED(cumulate->IsCumulated())) kind += "Cumulate";
  return QELUnicodeString(kind.c_str());
}

QELIDrwDefaultContainer_var QELDrwDefault::DefaultsOf(const QELIContainer_var& container) {
  QELIDrwAccessContainer_var access(container);
  void* out = nullptr;
  // Returns a null container when the container lacks the access interface, or when the call fails
  // or yields nothing; otherwise the returned reference is adopted.
  if (!access || FAILED(access->GetDefaultContainer(IID_QELIDrwDefaultContainer, &out)) || !out)
    return QELIDrwDefaultContainer_var();
  return QELIDrwDefaultContainer_var(static_cast<QELIDrwDefaultContainer*>(out), QELAdopt);
}

QELIDrwDefaultContainer_var QELDrwDefault::DefaultsFor(QELIContainer_var& target) {
  // A null target is filled in place with the session's drawing container, so the caller then
  // copies into that container and uses the session's default container.
  if (target) return DefaultsOf(target);
  QELDrwSession* session = QELDrwSession::GetSession();
  target = session->GetDrwContainer();
  return QELIDrwDefaultContainer_var(session->GetDrwDefaultContainer());
}

QELUnicodeString QELDrwDefault::FatherType(const QELISpecObject_var& feature) {
  QELISpecObject_var father(feature ? feature->GetFather() : nullptr, QELAdopt);
  return father ? father->GetType() : QELUnicodeString();
}

QELISpecObject_var QELDrwDefault::CopyInto(const QELISpecObject_var& feature,
                                           const QELUnicodeString& name,
                                           const QELIContainer_var& container) {
  // A null feature or container gives a null result and nothing is copied.
  if (!feature || !container) return QELISpecObject_var();
  QELBaseUnknown* copy = InstanciateForCopy(feature, name, container, "QELISpecObject");
  return QELISpecObject_var(static_cast<QELISpecObject*>(copy), QELAdopt);
}

void QELDrwDefault::CopyLineicProperties(const QELISpecObject_var& from,
                                         const QELISpecObject_var& to) {
  QELILineicGraphicProperties_var source(from), target(to);
  if (source && target) target->SetValue(source);
}

void QELDrwDefault::WriteContext(const QELISpecObject_var& feature, const char* context) {
  QELISpecAttrAccess_var access(feature);
  if (!access) return;
  QELISpecAttrKey_var key = KeyOf(access, "Context");
  // The Context attribute is created as a string on first use. A null context is stored as an
  // empty string, and ContextMatches later compares a requested context with this value or with
  // the father's type.
  if (!key)
    key = QELISpecAttrKey_var(
        access->AddAttribute("Context", QELAttrKind::String, QELAttrKind::None), QELAdopt);
  if (key) access->SetString(key, QELUnicodeString(context ? context : ""), 0);
}

void QELDrwDefault::UnsetAttribute(const QELISpecObject_var& feature, const char* name) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key = KeyOf(access, name);
  // Only a value that is set gets unset; a missing attribute or a null access does nothing.
  if (key && access->HasValue(key, 0)) access->UnsetValue(key, 0);
}

void QELDrwDefault::Delete(const QELISpecObject_var& feature, int mode) {
  // Features without a life-cycle interface, including null ones, are left in place.
  if (LifeCycleObject_var life = feature) life->remove(mode);
}

void QELDrwDefault::Replace(const QELISpecObject_var& old, const QELISpecObject_var& successor,
                            int mode) {
  // The old default is deleted only when a successor exists and is another object. A failed copy
  // leaves it in place, and so does a lookup that found the successor itself.
  if (old && successor && !old->IsEqual(successor)) Delete(old, mode);
}

QELISpecObject_var QELDrwDefault::TransfertDefaultValue(QELUnicodeString subKind,
                                                        QELIContainer_var container) {
  DrwDefaultTrace().TraPrint("QELDrwDefault::TransfertDefaultValue start");
  QELISpecObject_var self(GetImpl());
  // May replace a null container with the session's drawing container, which then receives the
  // copy.
  QELIDrwDefaultContainer_var defaults = DefaultsFor(container);
  if (!self || !defaults) return QELISpecObject_var();
  const std::string type = self->GetType().ToUTF8();
  QELISpecObject_var father(self->GetFather(), QELAdopt);
  // With a father, the default is looked up by type with the father's type as context, and subKind
  // is ignored. Without one, lookup uses subKind with an empty context, which falls back to the
  // first default of the type in any context when subKind is empty.
  QELISpecObject_var model =
      father ? defaults->GetDefaultFeature(type.c_str(), father->GetType().ToUTF8().c_str(),
                                           QELUnicodeString())
             : defaults->GetDefaultFeature(type.c_str(), "", subKind);
  if (!model) return QELISpecObject_var();
  QELISpecObject_var copy = CopyInto(model, model->GetName(), container);
  if (!copy) return copy;
  QELISpecObject_var copyFather(copy->GetFather(), QELAdopt);
  // A copy that comes out with a father is only traced, not changed.
  if (copyFather) DrwDefaultTrace().TraPrint("QELDrwDefault::TransfertDefaultValue Warning  1");
  // Lineic graphic properties are copied separately once the copy exists.
  CopyLineicProperties(model, copy);
  DrwDefaultTrace().TraPrint("QELDrwDefault::TransfertDefaultValue start");
  return copy;
}

QELISpecObject_var QELDrwDefault::StoreAsDefault(const char* context) {
  DrwDefaultTrace().TraPrint("QELDrwDefault::SetAsDefaultFeature start");
  QELISpecObject_var feature(GetImpl());
  if (!feature) return QELISpecObject_var();
  QELIContainer_var own(feature->GetFeatContainer(), QELAdopt);
  QELIDrwDefaultContainer_var defaults = DefaultsOf(own);
  QELIContainer_var target(defaults);
  if (!target) return QELISpecObject_var();
  const std::string type = feature->GetType().ToUTF8();
  // Found before the copy is made, deleted only once the copy stands in its place: a
  // failing copy must not leave the drawing without the default it had.
  QELISpecObject_var old =
      defaults->GetDefaultFeature(type.c_str(), context ? context : "", SubKindOf(feature));
  DrwDefaultTrace().TraPrint("QELDrwDefault::SetAsDefaultFeature instanciateforcopy of %s",
                             feature->GetName().ToUTF8().c_str());
  // The copy keeps the feature's name and is made inside the default container itself.
  QELISpecObject_var copy = CopyInto(feature, feature->GetName(), target);
  if (copy) {
    CopyLineicProperties(feature, copy);
    // A default keeps no link to a legacy annotation entity.
    UnsetAttribute(copy, DrwAttrJeleElderElt.ConvertToChar());
    WriteContext(copy, context);
    Replace(old, copy, 1);
  }
  DrwDefaultTrace().TraPrint("QELDrwDefault::SetAsDefaultFeature end");
  // Returns null when the feature, its default container or the copy is missing; the dimension
  // variant clears the returned copy further.
  return copy;
}

// The stored copy is dropped here; QELDrwDefaultForDim calls StoreAsDefault directly so it can
// work on the copy.
void QELDrwDefault::SetAsDefaultFeature(const char* context) { StoreAsDefault(context); }
