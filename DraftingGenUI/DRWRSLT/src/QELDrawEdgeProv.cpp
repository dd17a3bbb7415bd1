#include "QELDrawEdgeProv.h"

#include <cstdint>

#include "QELGenDrwTraces.h"

QELDrawEdgeProv::QELDrawEdgeProv(QELBaseUnknown* object) : _object(object) {
  if (!_object) return;
  _object->AddRef();
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrawEdgeProv::QELDrawEdgeProv");
}

QELDrawEdgeProv::~QELDrawEdgeProv() {
  if (!_object) return;
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrawEdgeProv::~QELDrawEdgeProv");
  _object->Release();
  _object = nullptr;
}

int QELDrawEdgeProv::Hash() const {
  // The address is cut to 32 bits before the division, as the table's key is an int.
  auto address = static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(_object));
  return address / 8;
}

int QELDrawEdgeProv::IsEqual(const QELDrawEdgeProv& other) const { return _object == other._object ? 1 : 0; }
