/*
 * Holds a width × height image of RGB or RGBA bytes, stored row by row from the top, and keeps its
 * own copy of the pixels. Both constructors check the size and format through ImageBytes. The span
 * constructor copies a caller's buffer, and the vector constructor takes a buffer that is already
 * built, as Rotate does. Offset turns a column and row into a byte position and rejects anything
 * outside the image, and both GetPixel and Rotate read through it. Rotate builds a new image and
 * carries over the pixel size, alpha and mode. Release deletes the object when its count reaches
 * zero.
 */
#include "QELPixelImage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {
int BytesPerPixel(int format) {
  if (format == QELPixelImage::RGB) return 3;
  if (format == QELPixelImage::RGBA) return 4;
  throw std::invalid_argument("QELPixelImage: pixel format " + std::to_string(format) +
                              " (2 RGB or 3 RGBA)");
}

// Bytes of a width x height image, refusing sizes below 1 and sizes past memory.
size_t ImageBytes(int width, int height, int format) {
  if (width < 1 || height < 1)
    throw std::invalid_argument("QELPixelImage: size " + std::to_string(width) + " x " +
                                std::to_string(height) + ", at least 1 x 1 needed");
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height);
  // The pixel count is capped at 2^31 before it is multiplied by the bytes per pixel, so an RGBA
  // image tops out at 2^33 bytes.
  if (bytes > (size_t{1} << 31)) throw std::invalid_argument("QELPixelImage: image too large");
  return bytes * static_cast<size_t>(BytesPerPixel(format));
}
}  // namespace

QELPixelImage::QELPixelImage(int width, int height, int format,
                             std::span<const unsigned char> pixels, int deallocationMode)
    : _width(width), _height(height), _format(format) {
  size_t bytes = ImageBytes(width, height, format);
  // Only mode 2 is accepted, and the pixels are copied below in every case, so the caller keeps
  // and frees its own buffer.
  if (deallocationMode != 2)
    throw std::invalid_argument("QELPixelImage: deallocation mode " +
                                std::to_string(deallocationMode) +
                                " (2: the caller frees its buffer)");
  if (!pixels.data() || pixels.size() < bytes)
    throw std::invalid_argument("QELPixelImage: " + std::to_string(pixels.size()) +
                                " bytes of pixels, " + std::to_string(bytes) + " needed");
  // Exactly the needed bytes are copied, and any extra bytes in the span are ignored.
  _pixels.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(bytes));
}

QELPixelImage::QELPixelImage(int width, int height, int format, std::vector<unsigned char> pixels)
    : _width(width), _height(height), _format(format), _pixels(std::move(pixels)) {
  // The vector is moved in before the check, and its size must match exactly rather than merely be
  // large enough.
  if (_pixels.size() != ImageBytes(width, height, format))
    throw std::logic_error("QELPixelImage: pixel count");
}

unsigned long QELPixelImage::Release() {
  // Each Release lowers the count, and at zero the object deletes itself, so the caller must not
  // touch it after a zero return.
  unsigned long left = --_count;
  if (left == 0) delete this;
  return left;
}

size_t QELPixelImage::Offset(int i, int j) const {
  if (i < 0 || i >= _width || j < 0 || j >= _height)
    throw std::out_of_range("QELPixelImage: no pixel at " + std::to_string(i) + ", " +
                            std::to_string(j));
  // Rows run from the top. In a 4-pixel-wide RGB image, pixel (1, 2) starts at byte (2 × 4 + 1) ×
  // 3 = 27.
  return (static_cast<size_t>(j) * static_cast<size_t>(_width) + static_cast<size_t>(i)) *
         static_cast<size_t>(GetBytesPerPixel());
}

void QELPixelImage::GetPixel(int i, int j, unsigned char rgba[4]) const {
  const unsigned char* p = _pixels.data() + Offset(i, j);
  for (int c = 0; c < 3; ++c) rgba[c] = p[c];
  // RGB images store no alpha, so they read as fully opaque.
  rgba[3] = _format == RGBA ? p[3] : 255;
}

void QELPixelImage::InvertLines() {
  size_t row = static_cast<size_t>(_width) * static_cast<size_t>(GetBytesPerPixel());
  // The top and bottom rows are swapped, moving inward. With an odd height the middle row stays
  // where it is.
  for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(_pixels.begin() + static_cast<std::ptrdiff_t>(top * row),
                     _pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * row),
                     _pixels.begin() + static_cast<std::ptrdiff_t>(bottom * row));
}

// A zero turn copies every pixel in place, giving an independent image with the same settings.
QELPixelImage* QELPixelImage::Duplicate() const { return Rotate(0); }

// Column i, row j (from the top) of this image lands, after q counter-clockwise
// quarter turns, at the place the table gives in the new image.
QELPixelImage* QELPixelImage::Rotate(int degrees) const {
  if (degrees % 90 != 0)
    throw std::invalid_argument("QELPixelImage::Rotate: " + std::to_string(degrees) +
                                " is not a multiple of 90");
  // The count of quarter turns is brought into the range 0 to 3, negative angles included: -90
  // gives (-1 % 4 + 4) % 4 = 3.
  int q = ((degrees / 90) % 4 + 4) % 4;
  bool quarter = q % 2 == 1;
  int w = quarter ? _height : _width, h = quarter ? _width : _height;
  // A turn only swaps width and height, so the byte count is unchanged and a zeroed buffer of the
  // same size fits the turned image.
  auto* turned = new QELPixelImage(w, h, _format, std::vector<unsigned char>(_pixels.size()));
  int n = GetBytesPerPixel();
  for (int j = 0; j < _height; ++j)
    for (int i = 0; i < _width; ++i) {
      // For one quarter turn, source (i, j) goes to (j, width - 1 - i). In a 3 × 2 image the
      // top-left pixel (0, 0) lands at (0, 2), the bottom-left of the 2 × 3 result.
      int ti = q == 0 ? i : q == 1 ? j : q == 2 ? _width - 1 - i : _height - 1 - j;
      int tj = q == 0 ? j : q == 1 ? _width - 1 - i : q == 2 ? _height - 1 - j : i;
      const unsigned char* from = _pixels.data() + Offset(i, j);
      std::copy(from, from + n, turned->At(ti, tj));
    }
  // A quarter turn swaps the axes, so the pixel width and pixel height trade places.
  turned->_pixelX = quarter ? _pixelY : _pixelX;
  turned->_pixelY = quarter ? _pixelX : _pixelY;
  turned->_alpha = _alpha;
  turned->_mode = _mode;
  return turned;
}

void QELPixelImage::SetPixelSize(double x, double y) {
  // Zero, negative, infinite and NaN sizes are all refused, and the old sizes stay in place.
  if (!std::isfinite(x) || !std::isfinite(y) || !(x > 0) || !(y > 0))
    throw std::invalid_argument("QELPixelImage::SetPixelSize: sizes must be finite and above 0");
  _pixelX = x;
  _pixelY = y;
}

void QELPixelImage::SetMode(int mode) {
  // Values outside 0 to 2 throw and leave the current mode unchanged.
  if (mode < 0 || mode > 2) throw std::invalid_argument("QELPixelImage::SetMode: mode 0, 1 or 2");
  _mode = mode;
}
