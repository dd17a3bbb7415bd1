// A primitive whose drawing is written by the application: a derived class draws
// itself through the render's operations (a tessellated area, polylines, arcs) in the
// coordinates of its representation, and names its class. Until it says otherwise,
// the box it covers is unknown (empty), so its representation's bound decides
// culling.
#pragma once

#include <string>

#include "QELGraphicPrimitive.h"

class QELDynamicGP : public QELGraphicPrimitive {
 public:
  // The class id string the primitive answers; a null or empty one raises
  // std::invalid_argument.
  explicit QELDynamicGP(const char* classId);

  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return _classId.c_str(); }

 private:
  std::string _classId;
};
