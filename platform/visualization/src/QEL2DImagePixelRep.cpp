/*
 * Shows a shared pixel image at a sheet position, holding a reference on the image from
 * construction to destruction. The image's pixel size scales both its extent and the pixel
 * offsets, which shift the image's low corner. Drawing passes the image's format, alpha and filter
 * modes and the rep's paper-size flag to the render.
 */
#include "QEL2DImagePixelRep.h"

#include <stdexcept>

#include "QELGPInput.h"
#include "QELPixelImage.h"
#include "QELRender.h"

QEL2DImagePixelRep::QEL2DImagePixelRep(float x, float y, QELPixelImage* image, int sizeMode,
                                       int offsetX, int offsetY, int reserved)
    : _image(image), _position(x, y), _sizeMode(sizeMode), _offsetX(offsetX), _offsetY(offsetY) {
  // The checks throw before AddRef. A failed construction therefore takes no reference, and the
  // destructor does not run.
  if (!image) throw std::invalid_argument("QEL2DImagePixelRep: null image");
  if (reserved != 0) throw std::invalid_argument("QEL2DImagePixelRep: the last value must be 0");
  QELCheckFinite(x, "QEL2DImagePixelRep");
  QELCheckFinite(y, "QEL2DImagePixelRep");
  _image->AddRef();
}

QEL2DImagePixelRep::~QEL2DImagePixelRep() { _image->Release(); }

int QEL2DImagePixelRep::GetBoundingElement(QELMathBox2D& box) const {
  int infinite = GetOwnBound(box);
  // An own bound that is infinite or non-empty is returned unchanged.
  if (infinite || !box.IsEmpty()) return infinite;
  double pw = 0, ph = 0;
  _image->GetPixelSize(pw, ph);
  // The offsets count in pixels. With a pixel width of 0.5 and offsetX -4, the low corner lies 2
  // to the left of the position.
  QELMathPoint2D low = _position + QELMathVector2D(_offsetX * pw, _offsetY * ph);
  box = QELMathBox2D(low, low + QELMathVector2D(_image->GetWidth() * pw, _image->GetHeight() * ph));
  return 0;
}

void QEL2DImagePixelRep::DrawShading(QELRender& render, int /*mode*/) {
  if (!Accept(render)) return;
  QELRenderPixels pixels;
  pixels.kind =
      _image->GetFormat() == QELPixelImage::RGBA ? QELRenderPixels::RGBA : QELRenderPixels::RGB;
  pixels.width = _image->GetWidth();
  pixels.height = _image->GetHeight();
  pixels.data = _image->GetPixels();
  pixels.useAlpha = _image->GetAlphaMode();
  pixels.filter = _image->GetMode();
  double pw = 0, ph = 0;
  _image->GetPixelSize(pw, ph);
  render.DrawImage(_position, pw, ph, pixels, _offsetX, _offsetY, IsPaperSized());
}
