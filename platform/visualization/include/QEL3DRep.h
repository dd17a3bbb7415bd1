// A 3D graphic representation, shown through 3D viewpoints: its position matrix
// places it in the model (a preview scales the part it shows about its centre). A rep
// that dies leaves the viewpoints that show it.
#pragma once

#include <vector>

#include "QELMathTransformation.h"

class QEL3DViewpoint;

class QEL3DRep {
 public:
  QEL3DRep() = default;
  virtual ~QEL3DRep();
  QEL3DRep(const QEL3DRep&) = delete;
  QEL3DRep& operator=(const QEL3DRep&) = delete;

  void SetMatrix(const QELMathTransformation& matrix) { _matrix = matrix; }
  const QELMathTransformation& GetMatrix() const { return _matrix; }

 private:
  friend class QEL3DViewpoint;
  QELMathTransformation _matrix;
  std::vector<QEL3DViewpoint*> _shownIn;
};
