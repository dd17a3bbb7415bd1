// A representation that shows a pixel image at a point. It keeps a reference on the
// image, so the caller may release its own at once; later changes to the image show.
//
// Size mode 2: the image's pixel sizes are lengths in the rep's coordinates, so the
// image scales and turns with the matrices above it (a raster placed in a drawing).
// Any other size mode: the pixel sizes are millimetres on the paper and only the
// point follows the matrices (an icon keeps its size). The image's lower-left corner
// lies (offsetX, offsetY) pixels from the point: (-w/2, -h/2) centres it.
#pragma once

#include "QEL2DRep.h"
#include "QELMathPoint2D.h"

class QELPixelImage;

class QEL2DImagePixelRep : public QEL2DRep {
 public:
  // A null image, a point that is not finite, or a nonzero last value (kept for
  // later use) raise std::invalid_argument.
  QEL2DImagePixelRep(float x, float y, QELPixelImage* image, int sizeMode, int offsetX, int offsetY,
                     int reserved);
  ~QEL2DImagePixelRep() override;

  QELPixelImage* GetImage() const { return _image; }
  const QELMathPoint2D& GetPosition() const { return _position; }
  int IsPaperSized() const { return _sizeMode != 2; }

  // The bound set on the rep, or else the image's rectangle (for a paper-sized image,
  // the rectangle it covers when the matrices above keep lengths).
  int GetBoundingElement(QELMathBox2D& box) const override;
  void DrawShading(QELRender& render, int mode) override;

 private:
  QELPixelImage* _image;
  QELMathPoint2D _position;
  int _sizeMode, _offsetX, _offsetY;
};
