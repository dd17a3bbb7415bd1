// A one-bit bitmap placed in the coordinates of its representation: set pixels take
// the primitive's colour, clear ones leave what lies below. The bits run row after
// row from the top row, the first pixel in the most significant bit, each row
// starting at the bit after the last one of the row before (no padding).
#pragma once

#include <span>
#include <vector>

#include "QELGraphicPrimitive.h"
#include "QELMathPoint2D.h"

class QEL2DBitmapGP : public QELGraphicPrimitive {
 public:
  // (x, y) is the lower-left corner; each pixel covers pixelWidth x pixelHeight; the
  // bitmap turns by angle degrees (counter-clockwise) about its corner. The bits are
  // copied whatever the copy mode (the caller keeps its buffer). std::invalid_argument
  // for a size below 1, a buffer shorter than width x height bits, pixel sizes that
  // are not above 0, or values that are not finite.
  QEL2DBitmapGP(float x, float y, std::span<const unsigned char> bits, int width, int height,
                int copyMode, float pixelWidth, float pixelHeight, float angle);

  void Draw(QELRender& render) const override;
  // The box of the (turned) rectangle.
  void GetBoundingBox(QELMathBox2D& box) const override;
  const char* GetClassId() const override { return "QEL2DBitmapGP"; }

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  // 1 when the pixel at column i, row j (0 is the top row) is set; std::out_of_range
  // outside the bitmap.
  int IsSet(int i, int j) const;

 private:
  QELMathPoint2D _corner;
  int _width, _height;
  std::vector<unsigned char> _bits;
  double _pixelWidth, _pixelHeight, _angle;
};
