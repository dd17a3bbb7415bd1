/*
 * Provides the base behaviour of every scripting object. The application comes from the
 * process-wide scripting application. Names, parents, items and enumeration return E_NOTIMPL with
 * their outputs cleared. The two helpers hand out interfaces with one rule: either one reference,
 * or null with E_FAIL.
 */
#include "QELDrwScriptNamed.h"

#include "QELIAApplication.h"
#include "QELScriptingApplication.h"

QEL_IMPLEMENT_CLASS(QELDrwScriptNamed, QELBaseUnknown, Implementation, "QELDraftingScripting")

HRESULT QELDrwScriptQuery(QELBaseUnknown* object, const IID& iid, void** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  // A QueryInterface that reports success but gives null also counts as failure. *out is reset in
  // case a failing call wrote to it.
  if (!object || FAILED(object->QueryInterface(iid, out)) || !*out) {
    *out = nullptr;
    return E_FAIL;
  }
  return S_OK;
}

HRESULT QELDrwScriptOffer(QELBaseUnknown* made, const IID& iid, void** out) {
  HRESULT rc = QELDrwScriptQuery(made, iid, out);
  // The creation reference is released whatever the query gave. On success, the caller's reference
  // is the one left; on failure, none is held here.
  made->Release();
  return rc;
}

HRESULT QELDrwScriptNamed::get_Application(QELBaseDispatch** application) {
  if (!application) return E_INVALIDARG;
  *application = QELScriptingApplication::Get();
  return *application ? S_OK : E_FAIL;
}

HRESULT QELDrwScriptNamed::get_Parent(QELBaseDispatch** parent) {
  if (parent) *parent = nullptr;
  return E_NOTIMPL;
}

HRESULT QELDrwScriptNamed::get_Name(BSTR* name) {
  if (name) *name = nullptr;
  return E_NOTIMPL;
}

HRESULT QELDrwScriptNamed::put_Name(BSTR) { return E_NOTIMPL; }

HRESULT QELDrwScriptNamed::GetItem(BSTR, QELBaseDispatch** item) {
  if (item) *item = nullptr;
  return E_NOTIMPL;
}

HRESULT QELDrwScriptNamed::get_Count(int* count) {
  if (count) *count = 0;
  return E_NOTIMPL;
}

HRESULT QELDrwScriptNamed::get__NewEnum(QELBaseUnknown** enumerator) {
  if (enumerator) *enumerator = nullptr;
  return E_NOTIMPL;
}
