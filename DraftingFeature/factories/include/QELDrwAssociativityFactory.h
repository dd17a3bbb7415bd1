// The associativity factory of a drawing: a data extension of the drawing feature
// container ("QELDrwCont") that makes the associative positions and orientations which
// keep a 2D element attached to a reference element. It finds the view of the
// reference, initialises the new feature there, computes it and hands it back as the
// interface the caller asks for. A creation that fails once the feature exists removes
// that feature again, so that no unattached position is left in the drawing.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELMetaClass.h"
#include "QELVar.h"

class QELDrwAssociativityFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwAssociativityFactory() = default;
  ~QELDrwAssociativityFactory() override = default;

  // QELIDrwAssociativityFactory. point is the address of two reals (x, y); every form
  // answers E_INVALIDARG without one.
  HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference,
                                       QELBaseUnknown* secondaryReference, const IID& iid,
                                       void** out);
  // shift is not used.
  HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference, double shift,
                                       unsigned char updateShift, int behavior, int mode,
                                       const IID& iid, void** out);
  HRESULT CreateDrwAssociativePosition(const double* point, QELBaseUnknown* reference, int behavior,
                                       int mode, const IID& iid, void** out);
  HRESULT CreateDrwAssociativeOrientation(const double* point, QELBaseUnknown* reference,
                                          const IID& iid, void** out);

  // The view that holds the element: its own answer when it lies in a view, else the
  // first of its fathers that is a view. E_FAIL when there is none.
  HRESULT ViewRetriever(QELBaseUnknown* element, QELIView_var& view);

 private:
  struct Request;
  HRESULT Create(const Request& request, const IID& iid, void** out);
  // The start-up of that type in the draft catalog of the drawing container.
  QELISpecObject_var FindStartUp(const QELUnicodeString& type);

  QELIContainer_var _catalog;  // "DraftCatalog.feat" of the drawing container, found once
  bool _catalogLooked = false;
};
