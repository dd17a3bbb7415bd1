// What every named scripting object of a drawing answers of QELIABase: its application.
// The commands use no names, parents or lookups through these objects; those
// operations fail with E_NOTIMPL rather than answer something made up.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"
#include "QELTypes.h"

class QELBaseDispatch;

class QELDrwScriptNamed : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwScriptNamed() = default;
  QELDrwScriptNamed(const QELDrwScriptNamed&) = delete;
  QELDrwScriptNamed& operator=(const QELDrwScriptNamed&) = delete;

  HRESULT get_Application(QELBaseDispatch** application);
  HRESULT get_Parent(QELBaseDispatch** parent);
  HRESULT get_Name(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT GetItem(BSTR name, QELBaseDispatch** item);
  // Collections add these two.
  HRESULT get_Count(int* count);
  HRESULT get__NewEnum(QELBaseUnknown** enumerator);

  // The application's further operations, not named yet, keep their slots; they fail.
#define QEL_DRW_SCRIPT_SLOT(n) \
  HRESULT Slot##n() { return E_NOTIMPL; }
  QEL_DRW_SCRIPT_SLOT(01) QEL_DRW_SCRIPT_SLOT(02) QEL_DRW_SCRIPT_SLOT(03) QEL_DRW_SCRIPT_SLOT(04)
  QEL_DRW_SCRIPT_SLOT(05) QEL_DRW_SCRIPT_SLOT(06) QEL_DRW_SCRIPT_SLOT(07) QEL_DRW_SCRIPT_SLOT(08)
  QEL_DRW_SCRIPT_SLOT(09) QEL_DRW_SCRIPT_SLOT(10) QEL_DRW_SCRIPT_SLOT(11) QEL_DRW_SCRIPT_SLOT(12)
  QEL_DRW_SCRIPT_SLOT(13) QEL_DRW_SCRIPT_SLOT(14) QEL_DRW_SCRIPT_SLOT(15) QEL_DRW_SCRIPT_SLOT(16)
  QEL_DRW_SCRIPT_SLOT(17) QEL_DRW_SCRIPT_SLOT(18) QEL_DRW_SCRIPT_SLOT(19) QEL_DRW_SCRIPT_SLOT(20)
  QEL_DRW_SCRIPT_SLOT(21)
#undef QEL_DRW_SCRIPT_SLOT
};

// The interface iid of object, one reference in *out; E_FAIL and null when it has none.
HRESULT QELDrwScriptQuery(QELBaseUnknown* object, const IID& iid, void** out);
// The same for an object just made, whose creation reference goes.
HRESULT QELDrwScriptOffer(QELBaseUnknown* made, const IID& iid, void** out);
