// A functional face handed to hidden-line removal with its body: the face's 3D
// geometry and the feature (or source object) it comes from, either possibly
// missing. The computer reads it through the two accessors to recognise edges that
// lie on a section or detail cut.
#pragma once

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELGeometry;

class QELDrwHLRInfo : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Takes one reference on each object given.
  QELDrwHLRInfo(QELGeometry* geometry, QELBaseUnknown* feature);
  QELDrwHLRInfo(const QELDrwHLRInfo&) = delete;
  QELDrwHLRInfo& operator=(const QELDrwHLRInfo&) = delete;

  // 0 with the object and one more reference for the caller; 1 (null written) without.
  virtual int GetGeometry(QELGeometry** geometry);
  virtual int GetFeature(QELBaseUnknown** feature);

 protected:
  ~QELDrwHLRInfo() override;

 private:
  QELGeometry* _geometry = nullptr;
  QELBaseUnknown* _feature = nullptr;
};
