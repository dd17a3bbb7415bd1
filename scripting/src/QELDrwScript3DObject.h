// The scripting face of the 3D objects a drawing view is made from: a part's body and
// part feature, a product, a part or product document. They answer QELIABase (a
// document QELIADocument too), so that a view's generative behaviour takes them as its
// document (put_Document), and QELIBaseAccess, which hands that face over. They keep
// nothing of their own: one shared extension serves them all.
#pragma once

#include "QELDrwScriptNamed.h"

class QELIABase;

class QELDrwScript3DObject : public QELDrwScriptNamed {
  QEL_DECLARE_CLASS
 public:
  QELDrwScript3DObject() = default;

  // QELIBaseAccess: the object's own QELIABase.
  HRESULT GetBase(QELIABase** object);

  // Only documents answer QELIADocument.
  static bool IsDocument(const QELBaseUnknown* object);
};
