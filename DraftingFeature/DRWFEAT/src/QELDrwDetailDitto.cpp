/*
 * Gives a detail feature its definition and instance roles. An instance is a feature whose
 * "Detail" attribute points at another feature: it is offered QELI2DDitto, which reaches the
 * placed detail and stores a six-value placement in "Placement". Any other feature is offered
 * QELI2DDetail. The Key holder releases each attribute key when it goes out of scope, so early
 * returns leak no keys.
 */
#include "QELDrwDetailDitto.h"

#include "QELI2DDetail.h"
#include "QELI2DDitto.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELI2DDetail.h"
#include "TIE_QELI2DDitto.h"

QEL_IMPLEMENT_CLASS(QELDrwDetailDitto, QELBaseUnknown, CodeExtension, "DraftingFeature", "DrwDetail")
QEL_TIE_WHEN(QELI2DDitto, QELDrwDetailDitto, 5, &QELDrwDetailDitto::IsInstance);
// IsInstance and IsDefinition are exclusive for a feature, so no object is offered both
// interfaces.
QEL_TIE_WHEN(QELI2DDetail, QELDrwDetailDitto, 5, &QELDrwDetailDitto::IsDefinition);

namespace {

const int PlacementSize = 6;

// The key of the feature's attribute, released with the holder.
struct Key {
  Key(QELSpecObject* feature, const char* name) : key(feature ? feature->GetAttrKey(name) : nullptr) {}
  ~Key() {
    if (key) key->Release();
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  QELISpecAttrKey* key;
};

QELSpecObject* FeatureOf(const QELBaseUnknown* object) {
  return QELSpecObject::FromObject(const_cast<QELBaseUnknown*>(object));
}

}  // namespace

// Returns null for a null feature, or when "Detail" is missing, not a spec-object attribute, or
// unset. The reference taken by QELAdopt is dropped on return, so the pointer is not owned by the
// caller.
QELSpecObject* QELDrwDetailDitto::PlacedDetail(QELSpecObject* feature) {
  Key detail(feature, "Detail");
  if (!detail.key || detail.key->GetKind() != QELAttrKind::SpecObject || !feature->HasValue(detail.key, 0))
    return nullptr;
  QELISpecObject_var placed(feature->GetSpecObject(detail.key, 0), QELAdopt);
  return QELSpecObject::FromObject(placed);
}

bool QELDrwDetailDitto::IsInstance(const QELBaseUnknown* object) {
  return PlacedDetail(FeatureOf(object)) != nullptr;
}

bool QELDrwDetailDitto::IsDefinition(const QELBaseUnknown* object) {
  QELSpecObject* feature = FeatureOf(object);
  return feature && !PlacedDetail(feature);
}

HRESULT QELDrwDetailDitto::GetDetail(const IID& iid, void** out) {
  if (!out) return E_POINTER;
  *out = nullptr;
  QELSpecObject* detail = PlacedDetail(FeatureOf(GetImpl()));
  // A removed detail answers nothing. On success the interface comes from QueryInterface and
  // carries a reference for the caller.
  return detail && !detail->IsRemoved() ? detail->QueryInterface(iid, out) : E_FAIL;
}

HRESULT QELDrwDetailDitto::SetTransformation(const double* coefficients) {
  QELSpecObject* instance = FeatureOf(GetImpl());
  Key placement(instance, "Placement");
  if (!coefficients) return E_INVALIDARG;
  if (!placement.key) return E_FAIL;
  // The old values are cleared first and the six are added in order; GetTransformation reads them
  // only when exactly PlacementSize are stored, and returns the identity otherwise.
  instance->UnsetValue(placement.key, 0);
  for (int i = 0; i < PlacementSize; ++i)
    if (FAILED(instance->SetDouble(placement.key, coefficients[i], 0))) return E_FAIL;
  return S_OK;
}

// An instance never placed stands where its detail is drawn: the identity.
HRESULT QELDrwDetailDitto::GetTransformation(double* coefficients) {
  if (!coefficients) return E_INVALIDARG;
  QELSpecObject* instance = FeatureOf(GetImpl());
  Key placement(instance, "Placement");
  const double identity[PlacementSize] = {1., 0., 0., 1., 0., 0.};
  bool stored = placement.key && instance->GetListSize(placement.key) == PlacementSize;
  for (int i = 0; i < PlacementSize; ++i)
    coefficients[i] = stored ? instance->GetDouble(placement.key, i + 1) : identity[i];
  return S_OK;
}
