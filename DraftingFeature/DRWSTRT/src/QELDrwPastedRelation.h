// The position link of a pasted make-up. A pasted view or detail is no longer aligned
// on another view. The copy keeps the relation its source had: when that relation
// places the source's make-up rather than the copy's own position, the copy only
// forgets it, so that releasing the copy's link never touches the source.
#pragma once

#include <vector>

#include "QELDrwPasteSupport.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwRelation.h"
#include "QELISpecAttrKey.h"
#include "QELIWskRelation.h"
#include "QELSpecObject.h"
#include "QELWskParm.h"

namespace qel_paste {

// A make-up copy whose relation does not set its own position parameters holds a
// relation that places another make-up (its source's): the copy forgets it.
inline void ForgetForeignRelation(QELSpecObject* makeUp) {
  QELISpecAttrKey_var key = KeyOf(makeUp, "Relation");
  if (!key || !makeUp->HasValue(key, 0)) return;
  QELIWskRelation_var knowledge(FeatureAt(makeUp, "Relation"));
  std::vector<QELWskParm*> own;
  for (const char* name : {"X", "Y"}) {
    QELISpecAttrKey_var position = KeyOf(makeUp, name);
    if (!position || !makeUp->HasValue(position, 0)) continue;
    QELBaseUnknown_var held(makeUp->GetExternalObject(position, 0), QELAdopt);
    if (QELWskParm* parameter = QELWskParm::Find(held)) own.push_back(parameter);
  }
  if (knowledge)
    for (const QELBaseUnknown_var& output : knowledge->OutParameters())
      for (QELWskParm* parameter : own)
        if (QELWskParm::Find(output) == parameter) return;
  makeUp->UnsetValue(key, 0);
}

// The relation that positions the make-up is deactivated and removed, and the make-up's
// "Relation" unset (a relation without a father would stay set otherwise).
inline void DropPositionLink(QELIDftViewMakeUp* makeUp) {
  QELSpecObject* feature = FeatureOf(MakeUpFeature(makeUp));
  ForgetForeignRelation(feature);
  QELIDftViewMakeUp* reference = nullptr;
  QELBaseUnknown* held = nullptr;
  makeUp->GetRelation(reference, nullptr, held);
  if (reference) reference->Release();
  QELBaseUnknown_var relation(held, QELAdopt);
  QELIDrwRelation_var drwRelation(relation);
  if (!drwRelation) return;
  drwRelation->Desactivate();
  RemoveFeature(relation);
  QELISpecAttrKey_var key = KeyOf(feature, "Relation");
  if (key && feature->HasValue(key, 0)) feature->UnsetValue(key, 0);
}

}  // namespace qel_paste
