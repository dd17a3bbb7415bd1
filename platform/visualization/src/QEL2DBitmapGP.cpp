/*
 * Holds a one-bit-per-pixel bitmap placed on the sheet by its corner, its pixel sizes and a turn
 * in degrees. The constructor checks the values and copies only the bytes the size needs, packed
 * row after row with the most significant bit first. IsSet reads one pixel back from that packing.
 * Drawing hands the bits to the render as a Bits image, inside a rotation about the corner when
 * the angle is not zero. The bounding box turns the image's four corners the same way.
 */
#include "QEL2DBitmapGP.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "QELGPInput.h"
#include "QELMathBox2D.h"
#include "QELMathTransformation2D.h"
#include "QELRender.h"

namespace {
constexpr double kPi = 3.14159265358979323846;

size_t BitBytes(int width, int height) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("QEL2DBitmapGP: size " + std::to_string(width) + " x " +
                                std::to_string(height) + ", at least 1 x 1 needed");
  // One bit per pixel, rounded up to whole bytes: 10 x 3 pixels is 30 bits, which needs 4 bytes.
  return (static_cast<size_t>(width) * static_cast<size_t>(height) + 7) / 8;
}

// Turn by degrees about a point, as a placement.
QELMathTransformation2D TurnAbout(const QELMathPoint2D& centre, double degrees) {
  // The translation keeps the centre fixed. At 90 degrees about (1, 0), t is (1, -1), so (2, 0)
  // turns to (0, 2) + t = (1, 1).
  double c = std::cos(degrees * kPi / 180.0), s = std::sin(degrees * kPi / 180.0);
  QELMathVector2D t(centre.GetX() - c * centre.GetX() + s * centre.GetY(),
                    centre.GetY() - s * centre.GetX() - c * centre.GetY());
  return {c, -s, s, c, t};
}
}  // namespace

QEL2DBitmapGP::QEL2DBitmapGP(float x, float y, std::span<const unsigned char> bits, int width,
                             int height, int /*copyMode*/, float pixelWidth, float pixelHeight,
                             float angle)
    : _corner(x, y),
      _width(width),
      _height(height),
      _pixelWidth(pixelWidth),
      _pixelHeight(pixelHeight),
      _angle(angle) {
  for (double value : {x, y, pixelWidth, pixelHeight, angle})
    QELCheckFinite(value, "QEL2DBitmapGP");
  // Written as !(x > 0), so both zero and negative sizes fail.
  if (!(pixelWidth > 0) || !(pixelHeight > 0))
    throw std::invalid_argument("QEL2DBitmapGP: pixel sizes must be above 0");
  size_t bytes = BitBytes(width, height);
  if (!bits.data() || bits.size() < bytes)
    throw std::invalid_argument("QEL2DBitmapGP: " + std::to_string(bits.size()) +
                                " bytes of bits, " + std::to_string(bytes) + " needed");
  // Bytes beyond what the size needs are ignored and not copied.
  _bits.assign(bits.begin(), bits.begin() + static_cast<std::ptrdiff_t>(bytes));
}

int QEL2DBitmapGP::IsSet(int i, int j) const {
  if (i < 0 || i >= _width || j < 0 || j >= _height)
    throw std::out_of_range("QEL2DBitmapGP: no pixel at " + std::to_string(i) + ", " +
                            std::to_string(j));
  // Bit index in row-major order. With width 10, pixel (3, 1) is bit 13: byte 1, shifted right by
  // 7 - 5 = 2.
  size_t k = static_cast<size_t>(j) * static_cast<size_t>(_width) + static_cast<size_t>(i);
  return _bits[k / 8] >> (7 - k % 8) & 1;
}

void QEL2DBitmapGP::Draw(QELRender& render) const {
  QELRenderPixels pixels;
  pixels.kind = QELRenderPixels::Bits;
  pixels.width = _width;
  pixels.height = _height;
  pixels.data = _bits.data();
  // A zero angle draws directly, without a matrix push.
  if (_angle == 0.0) {
    render.DrawImage(_corner, _pixelWidth, _pixelHeight, pixels);
    return;
  }
  render.PushMatrix(TurnAbout(_corner, _angle));
  render.DrawImage(_corner, _pixelWidth, _pixelHeight, pixels);
  render.PopMatrix();
}

void QEL2DBitmapGP::GetBoundingBox(QELMathBox2D& box) const {
  QELMathTransformation2D turn = TurnAbout(_corner, _angle);
  // The unturned image spans w by h from the corner; turning its four corners gives the box. At
  // angle 0 the turn is the identity.
  double w = _width * _pixelWidth, h = _height * _pixelHeight;
  box = QELMathBox2D();
  for (const QELMathVector2D& corner :
       {QELMathVector2D(0, 0), QELMathVector2D(w, 0), QELMathVector2D(w, h), QELMathVector2D(0, h)})
    box.AddInside(turn * (_corner + corner));
}
