// A text whose height is on the paper (millimetres) and which stays upright on it,
// whatever the matrices of its representation: labels and previews.
#pragma once

#include "QEL2DGeometricTextGP.h"

class QEL2DAnnotationTextGP : public QEL2DGeometricTextGP {
 public:
  // Checks as QEL2DGeometricTextGP; the text is drawn at angle on the paper.
  QEL2DAnnotationTextGP(const QELMathPoint2D& position, const QELUnicodeString& text, float height, int horizontal,
                        int vertical, QELFont* font, float angle = 0.0f);

  const char* GetClassId() const override { return "QEL2DAnnotationTextGP"; }
  int IsPaperSized() const override { return 1; }
};
