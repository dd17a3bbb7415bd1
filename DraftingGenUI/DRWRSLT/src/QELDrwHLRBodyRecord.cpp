/*
 * Lookups over a body record's parallel functional lists and the duplicate-free insertion of cut
 * faces; the destructor gives back the one reference held by each non-empty functional entry.
 */
#include "QELDrwHLRBodyRecord.h"

#include <algorithm>

#include "QELGeometry.h"

QELDrwHLRBodyRecord::~QELDrwHLRBodyRecord() {
  for (QELGeometry* geometry : functionalGeometries)
    if (geometry) geometry->Release();
  for (QELBaseUnknown* feature : functionalFeatures)
    if (feature) feature->Release();
}

int QELDrwHLRBodyRecord::FindFunctionalFace(const QELGeometry* face) const {
  if (!face) return 0;
  for (size_t k = 0; k < functionalGeometries.size(); ++k) {
    QELGeometry* geometry = functionalGeometries[k];
    // A face matches by identity or by IsEqual; positions count from 1 so that 0 can mean none,
    // e.g. a match at k = 2 answers 3.
    if (geometry && (geometry == face || geometry->IsEqual(face))) return static_cast<int>(k) + 1;
  }
  return 0;
}

QELBaseUnknown* QELDrwHLRBodyRecord::FeatureAt(int position) const {
  if (position < 1 || position > static_cast<int>(functionalFeatures.size())) return nullptr;
  return functionalFeatures[position - 1];
}

void QELDrwHLRBodyRecord::AddCutFace(QELHLRFace* face) {
  if (face && std::find(cutFaces.begin(), cutFaces.end(), face) == cutFaces.end())
    cutFaces.push_back(face);
}
