/*
 * Answers default lookups over the members of the default container. A non-empty sub-kind selects
 * FindBySubKind, which matches dimensions by kind, optionally cumulated, and then, for the four
 * text types only, simple texts by type name. Otherwise FindByType takes the first member of the
 * requested type whose father type or Context attribute equals the context. SetFeatureAsDefault
 * hands the work to the feature's own QELIDrwDefault.
 */
#include "QELDrwDefaultContainer.h"

#include <cstring>
#include <string>

#include "QELDrwDefault.h"
#include "QELIContainer.h"
#include "QELIDftDimCumulate.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDefaultContainer.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwSimpleText.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELListValQELBaseUnknown_var.h"
#include "TIE_QELIDrwDefaultContainer.h"

QEL_IMPLEMENT_CLASS(QELDrwDefaultContainer, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "QELDrwDefaultCont")

QEL_TIE(QELIDrwDefaultContainer, QELDrwDefaultContainer, 6);

namespace {

const char* const CumulateSuffix = "Cumulate";

// Whether a dimension of that type is of the kind. "Chamfer" is type 14; a kind
// ending in "Cumulate" asks for the cumulated dimensions of its plain kind.
bool TypeMatches(const std::string& kind, int type) {
  // Same ranges as DimensionKind in QELDrwDefault.cpp; an unknown kind matches nothing.
  if (kind == "Angle") return type == 4;
  if (kind == "Diameter") return type >= 9 && type <= 13;
  if (kind == "Distance") return type >= 0 && type <= 3;
  if (kind == "Radius") return type >= 5 && type <= 8;
  if (kind == "Chamfer") return type == 14;
  return false;
}

bool IsCumulated(const QELBaseUnknown_var& member) {
  QELIDftDimCumulate_var cumulate(member);
  return cumulate && SUCCEEDED(cumulate->IsCumulated());
}

bool DimensionMatches(const std::string& subKind, const QELBaseUnknown_var& member) {
  QELIDrwDimDimension_var dimension(member);
  if (!dimension) return false;
  // The suffix counts only when something comes before it. "RadiusCumulate" checks types 5 to 8
  // and cumulation, while "Cumulate" alone is taken as a plain kind and matches nothing.
  const size_t suffix = std::strlen(CumulateSuffix);
  if (subKind.size() > suffix &&
      subKind.compare(subKind.size() - suffix, suffix, CumulateSuffix) == 0)
    return TypeMatches(subKind.substr(0, subKind.size() - suffix), dimension->GetDimType()) &&
           IsCumulated(member);
  // A plain kind does not test cumulation, so it also matches cumulated dimensions of that kind.
  return TypeMatches(subKind, dimension->GetDimType());
}

bool IsTextKind(const std::string& name) {
  return name == "DrwSimpleText" || name == "DrwBalloon" || name == "DrwDatumFeature" ||
         name == "DrwDatumTarget";
}

QELListValQELBaseUnknown_var Members(QELBaseUnknown* self, const char* interfaceName) {
  QELListValQELBaseUnknown_var members;
  QELIContainer_var container(self);
  // When self is not a container, the list stays empty.
  if (container) container->ListMembersHere(interfaceName, members);
  return members;
}

bool ContextMatches(const QELISpecObject_var& candidate, const char* context) {
  // A null or empty context accepts every candidate.
  if (!context || !*context) return true;
  QELISpecObject_var father(candidate->GetFather(), QELAdopt);
  // The father's type is tried first, then the Context attribute written by WriteContext; a
  // candidate with neither fails.
  if (father && father->GetType().ToUTF8() == context) return true;
  QELISpecAttrAccess_var access(candidate);
  QELISpecAttrKey_var key(access ? access->GetAttrKey("Context") : nullptr, QELAdopt);
  return key && access->GetString(key, 0).ToUTF8() == context;
}

}  // namespace

QELISpecObject_var QELDrwDefaultContainer::FindBySubKind(const QELUnicodeString& subKind) {
  const std::string kind = subKind.ToUTF8();
  QELISpecObject_var found;
  // The last match in listing order wins, among dimensions first.
  for (const QELBaseUnknown_var& member : Members(GetImpl(), "QELIDrwDimDimension"))
    if (DimensionMatches(kind, member)) found = QELISpecObject_var(member);
  // Texts are searched only when no dimension matched and the kind is one of the four text types.
  if (found || !IsTextKind(kind)) return found;
  for (const QELBaseUnknown_var& member : Members(GetImpl(), "QELIDrwSimpleText")) {
    QELISpecObject_var text(member);
    // As with dimensions, the last text of that type in listing order wins.
    if (text && text->GetType().ToUTF8() == kind) found = text;
  }
  return found;
}

QELISpecObject_var QELDrwDefaultContainer::FindByType(const char* typeName, const char* context) {
  // Unlike FindBySubKind, this returns the first matching member. IsAKindOf lets members of
  // derived types match, and a null type name matches nothing.
  for (const QELBaseUnknown_var& member : Members(GetImpl(), "QELISpecObject")) {
    QELISpecObject_var candidate(member);
    QELBaseUnknown* impl = candidate ? candidate->GetImpl() : nullptr;
    if (impl && typeName && impl->IsAKindOf(typeName) && ContextMatches(candidate, context))
      return candidate;
  }
  return QELISpecObject_var();
}

QELISpecObject_var QELDrwDefaultContainer::GetDefaultFeature(const char* typeName,
                                                             const char* context,
                                                             QELUnicodeString subKind) {
  // A non-empty sub-kind takes precedence, and typeName and context are then ignored.
  if (!subKind.IsNull() && subKind.GetLengthInChar() > 0) return FindBySubKind(subKind);
  return FindByType(typeName, context);
}

void QELDrwDefaultContainer::SetFeatureAsDefault(QELISpecObject_var feature, QELUnicodeString) {
  QELIDrwDefault_var defaults(feature);
  if (!defaults) return;
  // The second argument is unused; the context passed on is the feature's father type.
  defaults->SetAsDefaultFeature(QELDrwDefault::FatherType(feature).ToUTF8().c_str());
}
