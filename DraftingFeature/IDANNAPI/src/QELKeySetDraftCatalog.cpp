#include "QELKeySetDraftCatalog.h"

#include "QELDrwAnnotationAttributes.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"

namespace {

// Keys are looked up by attribute name: a key found on one feature fits every feature
// whose start-up declares that attribute with the same kinds.
QELISpecAttrKey* Cached(QELISpecAttrKey_var& cache, QELISpecAttrAccess* access,
                        const QELUnicodeString& name) {
  if (!cache && access)
    cache = QELISpecAttrKey_var(access->GetAttrKey(name.ConvertToChar()), QELAdopt);
  return cache;
}

QELISpecAttrKey_var _keyDrwAnnotationComponentAnchorLeaderDelta;
QELISpecAttrKey_var _keyDrwAnnotationComponentJeleElderElt;
QELISpecAttrKey_var _keyDrwSimpleTextSubtextList;
QELISpecAttrKey_var _keyDrwLeaderPointAssoc;

}  // namespace

QELISpecAttrKey* QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentAnchorLeaderDelta(
    QELISpecAttrAccess* access) {
  return Cached(_keyDrwAnnotationComponentAnchorLeaderDelta, access, DrwAttrAnchorLeaderDelta);
}

QELISpecAttrKey* QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleElderElt(
    QELISpecAttrAccess* access) {
  return Cached(_keyDrwAnnotationComponentJeleElderElt, access, DrwAttrJeleElderElt);
}

QELISpecAttrKey* QELKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList(QELISpecAttrAccess* access) {
  return Cached(_keyDrwSimpleTextSubtextList, access, DrwAttrSubtextList);
}

QELISpecAttrKey* QELKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(QELISpecAttrAccess* access) {
  return Cached(_keyDrwLeaderPointAssoc, access, DrwAttrPointAssoc);
}
