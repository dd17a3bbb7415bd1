// The whole-text settings of the complex text: wrapping, the text parameters by kind
// and the anchor position.
#include <cmath>
#include <cstddef>

#include "QELDrwEnv.h"
#include "QELDrwFeatureAttr.h"
#include "QELDrwText.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELKeySetDraftCatalog.h"
#include "QELMathTransformation2D.h"

namespace Attr = QELDrwFeatureAttr;
using Keys = QELKeySetDraftCatalog;

namespace {

// Ties a real kind code to its attribute key getter and to the value GetTextParameter reports when
// the feature holds none, so an unset kind 4 reads back as -10000 while an unset kind 2 or 3 reads
// 0.
struct RealKind {
  int kind;
  Attr::KeyGetter key;
  double otherwise;
};
// The real kinds are 2 to 4, and a kind missing from this table makes both real overloads return
// 1.
const RealKind kRealKinds[] = {
    {2, &Keys::GetKeyDrwAnnotationComponentLineSpacing, 0.},
    {3, &Keys::GetKeyDrwTextCharSlant, 0.},
    {4, &Keys::GetKeyDrwTextCharSpacing, -10000.},
};

struct IntegerKind {
  int kind;
  Attr::KeyGetter key;
  int otherwise;
};
// Kinds 5 and 6 are caught before this table is searched, and any other kind missing from it makes
// the integer overloads return 1. An unset kind 1 reads as 1.
const IntegerKind kIntegerKinds[] = {
    {0, &Keys::GetKeyDrwTextSubTextFrame, 0},
    {1, &Keys::GetKeyDrwTextAutoFlip, 1},
};

// The table's entry of that kind, null for a kind it does not hold.
template <class Entry, std::size_t N>
const Entry* FindKind(const Entry (&table)[N], int kind) {
  // A linear scan that returns the first matching entry; each kind appears once per table.
  for (const Entry& entry : table)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

// Kinds 5 and 6 share one integer: the line-spacing mode code in its low byte, the
// mirroring code in the next one.
const char* const kGlobalParameter = "TextGlobalParameter";
// Kinds 5 and 6 are only read or written while IsEnvSet reports this switch set. Otherwise the
// setter stores nothing and the getter yields 0, both with S_OK.
const char* const kGlobalSwitch = "DRW4_TEXT";
constexpr int kLineSpacingModeKind = 5;
constexpr int kMirroringKind = 6;

// Kind 6 uses bits 8 to 15, and every other kind, which in practice is kind 5, uses bits 0 to 7.
int GlobalShift(int kind) { return kind == kMirroringKind ? 8 : 0; }

// The feature's attribute of that name, added as an integer when asked to and missing.
QELISpecAttrKey_var GlobalKey(QELISpecAttrAccess* access, bool create) {
  // Without the attribute interface the key is empty, so reads give 0 and writes store nothing.
  if (!access) return {};
  QELISpecAttrKey_var key(access->GetAttrKey(kGlobalParameter), QELAdopt);
  // Only the writer passes create, so reading never adds the attribute to a feature.
  if (!key && create)
    key = QELISpecAttrKey_var(
        access->AddAttribute(kGlobalParameter, QELAttrKind::Integer, QELAttrKind::None), QELAdopt);
  return key;
}

int ReadGlobal(QELBaseUnknown* feature, int kind) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key = GlobalKey(access, false);
  if (!key || !access->HasValue(key, 0)) return 0;
  // For a stored 0x0302, kind 5 reads 2 and kind 6 reads 3; an attribute without a value reads 0.
  return (access->GetInteger(key, 0) >> GlobalShift(kind)) & 0xFF;
}

void WriteGlobal(QELBaseUnknown* feature, int kind, int value) {
  // A value outside one byte would spill into the other kind's byte, so it is dropped, yet the
  // caller still gets S_OK.
  if (value < 0 || value > 255) return;
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key = GlobalKey(access, true);
  if (!key) return;
  const int held = access->HasValue(key, 0) ? access->GetInteger(key, 0) : 0;
  const int shift = GlobalShift(kind);
  // Clears only this kind's byte and ors the new value in: held 0x0302 with kind 6 set to 5
  // becomes 0x0002 and then 0x0502, keeping kind 5's value of 2.
  access->SetInteger(key, (held & ~(0xFF << shift)) | (value << shift), 0);
}

bool IsGlobalKind(int kind) { return kind == kLineSpacingModeKind || kind == kMirroringKind; }

}  // namespace

HRESULT QELDrwText::GetWrappingMode(int& mode) {
  mode = 0;
  // An unset width means no wrapping: the mode is 0 and the return is 1. A positive width gives
  // mode 1, a fixed width; zero or a negative width gives mode 2, the width that SetWrapping froze
  // as a negative number.
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwTextWrappingWidth)) return 1;
  mode = Attr::GetReal(GetImpl(), Keys::GetKeyDrwTextWrappingWidth) > 0. ? 1 : 2;
  return S_OK;
}

HRESULT QELDrwText::SetWrapping(int mode, double width) {
  HRESULT rc = S_OK;
  if (mode == 2) {
    // The width is frozen from the text's own layout, kept negative to tell it apart.
    double xmin = 0., xmax = 0., ymin = 0., ymax = 0.;
    QELMathTransformation2D* transformation = nullptr;
    // Only the box bounds are used; any transformation the call hands back is deleted at once.
    ComputeTextBox(xmin, xmax, ymin, ymax, 0, transformation);
    delete transformation;
    // Stores the negated box width, so xmin 2 and xmax 12 store -10. An empty box stores nothing,
    // yet the call still returns S_OK.
    if (xmax - xmin > 0.) Attr::SetReal(GetImpl(), Keys::GetKeyDrwTextWrappingWidth, xmin - xmax);
  } else if (mode == 1 && width > 0.) {
    Attr::SetReal(GetImpl(), Keys::GetKeyDrwTextWrappingWidth, width);
  } else if (mode == 0) {
    Attr::Unset(GetImpl(), Keys::GetKeyDrwTextWrappingWidth);
  } else {
    // Mode 1 with a width of zero or less, and any other mode, return 1, but SendModify and
    // RefreshSubString still run.
    rc = 1;
  }
  SendModify();
  RefreshSubString();
  return rc;
}

HRESULT QELDrwText::GetWrappingWidth(double& width) {
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwTextWrappingWidth)) return 1;
  // The absolute value gives a positive width for both wrapping modes, undoing the negative
  // marking of mode 2.
  width = std::fabs(Attr::GetReal(GetImpl(), Keys::GetKeyDrwTextWrappingWidth));
  return S_OK;
}

HRESULT QELDrwText::SetTextParameter(int kind, double value) {
  const RealKind* entry = FindKind(kRealKinds, kind);
  if (!entry) return 1;
  Attr::SetReal(GetImpl(), entry->key, value);
  return S_OK;
}

HRESULT QELDrwText::SetTextParameter(int kind, int value) {
  if (IsGlobalKind(kind)) {
    if (IsEnvSet(kGlobalSwitch)) WriteGlobal(GetImpl(), kind, value);
    return S_OK;
  }
  const IntegerKind* entry = FindKind(kIntegerKinds, kind);
  if (!entry) return 1;
  Attr::SetInteger(GetImpl(), entry->key, value);
  return S_OK;
}

HRESULT QELDrwText::GetTextParameter(int kind, double& value) {
  value = 0.;
  const RealKind* entry = FindKind(kRealKinds, kind);
  if (!entry) return 1;
  if (Attr::HasValue(GetImpl(), entry->key))
    value = Attr::GetReal(GetImpl(), entry->key);
  else
    value = entry->otherwise;
  return S_OK;
}

HRESULT QELDrwText::GetTextParameter(int kind, int& value) {
  value = 0;
  if (IsGlobalKind(kind)) {
    if (IsEnvSet(kGlobalSwitch)) value = ReadGlobal(GetImpl(), kind);
    return S_OK;
  }
  const IntegerKind* entry = FindKind(kIntegerKinds, kind);
  if (!entry) return 1;
  if (Attr::HasValue(GetImpl(), entry->key))
    value = Attr::GetInteger(GetImpl(), entry->key);
  else
    value = entry->otherwise;
  return S_OK;
}

HRESULT QELDrwText::SetAnchorPos(int code) {
  Attr::SetInteger(GetImpl(), Keys::GetKeyDrwTextAnchorPos, code);
  return S_OK;
}

HRESULT QELDrwText::GetAnchorPos(int& code) {
  // Code 1 is both the answer when nothing is stored, returned with 1, and the fallback for a
  // stored code outside 1 to 9 and 11 to 19, such as 10 or 20, returned with S_OK. SetAnchorPos
  // stores any code without this check.
  code = 1;
  if (!Attr::HasValue(GetImpl(), Keys::GetKeyDrwTextAnchorPos)) return 1;
  const int stored = Attr::GetInteger(GetImpl(), Keys::GetKeyDrwTextAnchorPos);
  if ((stored >= 1 && stored <= 9) || (stored >= 11 && stored <= 19)) code = stored;
  return S_OK;
}
