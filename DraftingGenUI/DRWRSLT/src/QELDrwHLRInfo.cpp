/*
 * Holds a geometry and a feature, each with one reference taken at construction and released at
 * destruction. The getters hand each out with a reference of its own, which the caller releases.
 */
#include "QELDrwHLRInfo.h"

#include <utility>

#include "QELGenDrwTraces.h"
#include "QELGeometry.h"

QEL_IMPLEMENT_CLASS(QELDrwHLRInfo, QELBaseUnknown, Implementation, "DraftingGenUI")

namespace {

template <class T>
int Hand(T* held, T** out) {
  if (!out) return 1;
  *out = held;
  if (!held) return 1;
  held->AddRef();
  return 0;
}

}  // namespace

QELDrwHLRInfo::QELDrwHLRInfo(QELGeometry* geometry, QELBaseUnknown* feature)
    : _geometry(geometry), _feature(feature) {
  if (_geometry) _geometry->AddRef();
  if (_feature) _feature->AddRef();
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwHLRInfo::QELDrwHLRInfo");
}

QELDrwHLRInfo::~QELDrwHLRInfo() {
  if (QELGeometry* geometry = std::exchange(_geometry, nullptr)) geometry->Release();
  if (QELBaseUnknown* feature = std::exchange(_feature, nullptr)) feature->Release();
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwHLRInfo::~QELDrwHLRInfo");
}

int QELDrwHLRInfo::GetGeometry(QELGeometry** geometry) { return Hand(_geometry, geometry); }

int QELDrwHLRInfo::GetFeature(QELBaseUnknown** feature) { return Hand(_feature, feature); }
