// The keys of the draft catalog's attributes that the drawing code reads and writes:
// each accessor finds its key once and keeps it for the rest of the process, so the
// many places that read an attribute pay for the lookup once.
#pragma once

class QELISpecAttrAccess;
class QELISpecAttrKey;

class QELKeySetDraftCatalog {
 public:
  // Each takes the attribute access of a feature whose start-up has the attribute and
  // answers the key, not handed out (the caller neither owns nor releases it); null,
  // and asked again next time, while no feature given had it.
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentAnchorLeaderDelta(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwAnnotationComponentJeleElderElt(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwSimpleTextSubtextList(QELISpecAttrAccess* access);
  static QELISpecAttrKey* GetKeyDrwLeaderPointAssoc(QELISpecAttrAccess* access);
};
