// The base of automation objects: a base object with one more word, the dispatch
// state of the scripting layer, which copies carry along.
#pragma once

#include "QELBaseUnknown.h"
#include "QELVar.h"

class QELBaseDispatch : public QELBaseUnknown {
 public:
  using QELBase = QELBaseUnknown;
  QELBaseDispatch() = default;
  QELBaseDispatch(const QELBaseDispatch& other) = default;
  QELBaseDispatch& operator=(const QELBaseDispatch& other) = default;

  static QELMetaClass* MetaObject();
  static const IID& ClassId() { return IID_QELBaseDispatch; }
  static const char* ClassName() { return "QELBaseDispatch"; }
  QELMetaClass* GetMetaObject() const override { return MetaObject(); }

  long GetDispatchState() const { return _dispatchState; }
  void SetDispatchState(long state) { _dispatchState = state; }

 private:
  long _dispatchState = 0;
};

QEL_DECLARE_HANDLE(QELBaseDispatch, QELBaseUnknown);
