/*
 * Both operations reach the feature through its spec object and look up the attribute by name on
 * each call. Each releases the key it got before returning.
 */
#include "QELEOwner.h"

#include "QELIOwner.h"
#include "QELISpecAttrKey.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELIOwner.h"

QEL_DEFINE_INTERFACE(QELIOwner, QELBaseUnknown, nullptr, "DraftingFeature");
QEL_IMPLEMENT_CLASS(QELEOwner, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwAxisLine", "DrwCenterLine")
QEL_TIE(QELIOwner, QELEOwner, 6);

namespace {
const char* const OwnerAttribute = "Owner";
}

HRESULT QELEOwner::SetOwner(const wchar_t* owner) {
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  if (!feature) return E_FAIL;
  QELISpecAttrKey* key = feature->GetAttrKey(OwnerAttribute);
  // Only the first write adds the attribute; later writes reuse its key.
  if (!key) key = feature->AddAttribute(OwnerAttribute, QELAttrKind::String, QELAttrKind::None);
  if (!key) return E_FAIL;
  QELUnicodeString mark;
  if (owner) mark.BuildFromWChar(owner);
  HRESULT rc = feature->SetString(key, mark, 0);
  key->Release();
  return rc;
}

HRESULT QELEOwner::GetOwner(wchar_t** owner) {
  if (!owner) return E_INVALIDARG;
  *owner = nullptr;
  QELSpecObject* feature = QELSpecObject::FromObject(GetImpl());
  if (!feature) return E_FAIL;
  QELISpecAttrKey* key = feature->GetAttrKey(OwnerAttribute);
  if (!key) return S_OK;
  // An attribute with no value reads as an empty mark. Like a missing attribute, it returns S_OK
  // with a null result.
  QELUnicodeString mark = feature->HasValue(key, 0) ? feature->GetString(key, 0) : QELUnicodeString();
  key->Release();
  if (mark.GetLengthInChar() == 0) return S_OK;
  // Room for the characters plus a terminator: 7 for the six-character "GenDrw".
  const int room = mark.GetLengthInChar() + 1;
  int count = 0;
  *owner = new wchar_t[room];
  mark.ConvertToWChar(*owner, &count, room);
  return S_OK;
}
