// A product ("Product") of a product document: the shape representation it shows,
// held as an external value ("ShapeRepresentation") so that a representation in
// another document is saved as a link to it; its children (components "Children", in
// the order added); its position relative to its father ("Position", twelve reals:
// the matrix by rows then the translation; identity while unset); and whether it is
// shown ("ShowMode", shown while unset).
#pragma once

#include "QELBaseUnknown.h"
#include "QELILinkableObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathTransformation.h"
#include "QELMetaClass.h"

class QELIMovable_var;
class QELSpecObject;

class QELProductExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELProductExt() = default;
  QELProductExt(const QELProductExt&) = delete;
  QELProductExt& operator=(const QELProductExt&) = delete;

  // QELIProduct
  QELILinkableObject_var GetShapeRepresentation();
  HRESULT SetShapeRepresentation(const QELILinkableObject_var& representation);
  QELListValQELBaseUnknown_var* GetChildren(const char* interfaceName);
  // QELIProductInSession
  HRESULT GetShowRepresentation(QELILinkableObject_var& representation);
  // QELIMovable (mode is not used: positions are of one kind)
  HRESULT GetPosition(QELMathTransformation& position, const QELIMovable_var& reference, int mode);
  HRESULT SetPosition(const QELMathTransformation& position);
  // QELIAsmGraphicProperties
  HRESULT GetShowMode(int& shown);
  HRESULT SetShowMode(int shown);

  // The position stored on product relative to its father.
  static QELMathTransformation PositionOf(QELSpecObject* product);
  static HRESULT StorePosition(QELSpecObject* product, const QELMathTransformation& position);
};
