// The construction lines of a view, which link it to auxiliary views and to
// elements of other views.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELIDrwConstructionLines, "80303DDE-9A4E-11D2-B13D-0000F8047BE3");

class QELIDrwConstructionLines : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwConstructionLines, QELBaseUnknown)
  virtual HRESULT AddAuxView(const QELIView_var& view, int mode) = 0;
  // An element is added and removed together with a mode, while an auxiliary view is removed by
  // the view alone.
  virtual HRESULT AddAuxElem(const QELBaseUnknown_var& element, int mode) = 0;
  virtual HRESULT RemoveAuxElem(const QELBaseUnknown_var& element, int mode) = 0;
  virtual HRESULT RemoveAuxView(const QELIView_var& view) = 0;
  // The getters are declared const and hand their results back through reference arguments, with
  // the HRESULT as the status.
  virtual HRESULT GetMyView(QELIView_var& view) const = 0;
  virtual HRESULT GetListOfAuxiliaryViews(QELListValQELBaseUnknown_var& views) const = 0;
  // Takes a view along with the list it fills, so elements are asked for one view at a time.
  virtual HRESULT GetListOfElems(const QELIView_var& view, QELListValQELBaseUnknown_var& elements) const = 0;
};

QEL_DECLARE_HANDLE(QELIDrwConstructionLines, QELBaseUnknown);
