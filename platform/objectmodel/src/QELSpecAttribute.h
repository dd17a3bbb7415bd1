// The object a feature gives for one of its attributes (QELISpecAttribute): it keeps
// the feature and the attribute's key and reads the feature each time it is asked, so
// that it always tells the attribute's current items.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELISpecObject;
class QELSpecObject;
class QELSpecAttrKey;

class QELSpecAttribute : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Holds a reference on both.
  QELSpecAttribute(QELSpecObject* feature, QELSpecAttrKey* key);
  QELSpecAttribute(const QELSpecAttribute&) = delete;
  QELSpecAttribute& operator=(const QELSpecAttribute&) = delete;
  ~QELSpecAttribute() override = default;

  // QELISpecAttribute
  QELUnicodeString GetName();
  QELISpecObject* GetFeature();
  int GetListSize();
  QELBaseUnknown* GetItem(int position);

 private:
  QELSpecObject* Feature() const;

  QELBaseUnknown_var _feature;
  QELBaseUnknown_var _key;
};
