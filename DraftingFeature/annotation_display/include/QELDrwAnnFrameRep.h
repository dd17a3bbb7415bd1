// The frame drawn around a text, a balloon or a symbol: one of eleven shapes around the
// box of the framed content, built once. Bags of texts and welding symbols hold it as a
// child.
#pragma once

#include "QEL2DCustomRep.h"

class QELLineicGraphicAttribut;

class QELDrwAnnFrameRep : public QEL2DCustomRep {
 public:
  // The frame types as the frame property page names them; 0 is no frame.
  enum Shape : int {
    RECTANGLE = 1,
    SQUARE = 2,
    CIRCLE = 3,
    SCORED_CIRCLE = 4,
    DIAMOND = 5,
    TRIANGLE = 6,
    FLAG_RIGHT = 7,
    FLAG_LEFT = 8,
    FLAG_BOTH = 9,
    OBLONG = 10,
    ELLIPSE = 11
  };

  // The frame of that type around the box; drawn in the line style of the attribute
  // when one is given. A type outside 1 to 11 draws nothing and sets no bound.
  QELDrwAnnFrameRep(float xmin, float xmax, float ymin, float ymax, int frameType,
                    const QELLineicGraphicAttribut* attribut);
  ~QELDrwAnnFrameRep() override;

 private:
  void CreateGP(float xmin, float xmax, float ymin, float ymax, int frameType);
  void SetGraphicAttribut(const QELLineicGraphicAttribut& attribut);
};
