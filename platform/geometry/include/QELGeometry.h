// The base of every geometric and topological object of the geometry stand-in:
// reference counted, owned by one factory, and known there by an integer
// persistent tag that lives as long as the object and finds it again. Every one
// answers QELIVexoObject (its tag), QELIGenericNamed (its naming state) and
// QELIGraphicProperties (whether it is shown).
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELGeoFactory;

class QELGeometry : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELGeometry(const QELGeometry&) = delete;
  QELGeometry& operator=(const QELGeometry&) = delete;

  // The tag given at creation: unique in the factory, never reused.
  ULONG GetPersistentTag() const { return _tag; }
  // The factory that owns the object; null once removed or once the factory is gone.
  QELGeoFactory* GetContainer() const { return _factory; }

  // QELIGenericNamed: the last state recorded, -1 until one is. Any value is kept:
  // the meaning of each is the callers'.
  HRESULT SetNamingState(int state) {
    _namingState = state;
    return S_OK;
  }
  int GetNamingState() const { return _namingState; }

  // QELIGraphicProperties: 1 (shown) until set; any non-zero value shows.
  int GetShow() const { return _show; }
  HRESULT SetShow(int show) {
    _show = show ? 1 : 0;
    return S_OK;
  }

 protected:
  explicit QELGeometry(QELGeoFactory* factory);
  ~QELGeometry() override;

 private:
  friend class QELGeoFactory;
  QELGeoFactory* _factory = nullptr;
  ULONG _tag = 0;
  int _namingState = -1;
  int _show = 1;
};
