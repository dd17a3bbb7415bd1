// The drafting side of a material (feature type "DrwFeatureMaterial", the material's
// "Drafting" domain): the material's name, a comment and the fill pattern it proposes
// for the cut faces of its parts.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELISpecObject_var;
class QELUnicodeString;

class QELDrwSpecMaterialExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwSpecMaterialExt() = default;
  QELDrwSpecMaterialExt(const QELDrwSpecMaterialExt&) = delete;
  QELDrwSpecMaterialExt& operator=(const QELDrwSpecMaterialExt&) = delete;

  // QELIDrwMaterial. The comment and pattern are written only where the feature has
  // the attribute; an empty pattern unlinks it.
  HRESULT SetMaterial(const QELUnicodeString& name, const QELUnicodeString& comment,
                      const QELISpecObject_var& pattern);
  // pattern is left as it was when the material names none.
  HRESULT GetMaterial(QELUnicodeString& name, QELUnicodeString& comment,
                      QELISpecObject_var& pattern);
};
