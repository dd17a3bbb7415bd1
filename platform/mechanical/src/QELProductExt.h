// A product ("Product") of a product document: the shape representation it shows,
// held as an external value ("ShapeRepresentation") so that a representation in
// another document is saved as a link to it.
#pragma once

#include "QELBaseUnknown.h"
#include "QELILinkableObject.h"
#include "QELMetaClass.h"

class QELProductExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELProductExt() = default;
  QELProductExt(const QELProductExt&) = delete;
  QELProductExt& operator=(const QELProductExt&) = delete;

  // QELIProduct
  QELILinkableObject_var GetShapeRepresentation();
  HRESULT SetShapeRepresentation(const QELILinkableObject_var& representation);
  // QELIProductInSession
  HRESULT GetShowRepresentation(QELILinkableObject_var& representation);
};
