// Part and product documents answer QELIDocRoots: what a view of the whole document
// shows is its part feature, or its root products.
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELIDocRoots.h"
#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELMetaClass.h"
#include "QELPartFeatureDocument.h"
#include "QELProductDocument.h"
#include "QELTie.h"
#include "TIE_QELIDocRoots.h"

QEL_DEFINE_INTERFACE(QELIDocRoots, QELBaseUnknown, nullptr, "MechanicalModeler");

// Shared by every part and product document: the document served is the calling
// tie's object.
class QELDocRootsExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GiveDocRoots(QELListValQELBaseUnknown_var& roots) {
    roots = QELListValQELBaseUnknown_var();
    auto* document = dynamic_cast<QELDocument*>(GetImpl());
    if (!document) return E_FAIL;
    if (document->IsAKindOf(QELPartFeatureDocument::DocumentType)) {
      QELISpecObject_var part = QELPartFeatureDocument::GetPart(document);
      if (part) roots.Append(QELBaseUnknown_var(part));
      return S_OK;
    }
    QELContainer* products = QELProductDocument::GetProductContainer(document);
    if (!products) return S_OK;
    for (QELBaseUnknown* member : products->Members()) {
      QELIProduct_var product(member);
      QELISpecObject_var feature(member);
      if (!product || !feature) continue;
      // GetFather answers a reference of its own: held here so that it is let go.
      QELISpecObject_var father(feature->GetFather(), QELAdopt);
      if (!father) roots.Append(QELBaseUnknown_var(member));
    }
    return S_OK;
  }
};

QEL_IMPLEMENT_CLASS(QELDocRootsExt, QELBaseUnknown, CodeExtension, "MechanicalModeler", "QELPart",
                    "QELProduct")
QEL_TIE(QELIDocRoots, QELDocRootsExt, 5);
