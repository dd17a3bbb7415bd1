// A raster image in memory: width x height pixels, rows top first, each pixel red,
// green, blue (format 2) or red, green, blue, alpha (format 3). Images are shared by
// reference count, as representations keep the images they show: made with a count
// of one, the last Release deletes it.
//
// Pixel sizes are the millimetres one pixel covers; a new image's pixels are 1/3.628
// mm, the pixel of the platform's reference screen. The alpha mode (on by default)
// lets a format 3 image show through; off, every pixel is opaque. The mode tells how
// a scaled image is smoothed: 0 nearest pixel (sharp), 1 bilinear, 2 best.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

class QELPixelImage {
 public:
  static constexpr int RGB = 2;
  static constexpr int RGBA = 3;
  static constexpr double ReferencePixelSize = 1.0 / 3.628;

  // Copies the pixels (rows top first, no padding). The deallocation mode tells who
  // frees the caller's buffer; the one offered is 2, the caller, which may free it
  // as soon as the constructor returns. std::invalid_argument for a size below 1, an
  // unknown format or deallocation mode, or a buffer shorter than width x height x
  // bytes per pixel.
  QELPixelImage(int width, int height, int format, std::span<const unsigned char> pixels,
                int deallocationMode);
  QELPixelImage(const QELPixelImage&) = delete;
  QELPixelImage& operator=(const QELPixelImage&) = delete;

  unsigned long AddRef() { return ++_count; }
  unsigned long Release();
  unsigned long GetRefCount() const { return _count; }

  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  int GetFormat() const { return _format; }
  int GetBytesPerPixel() const { return _format == RGBA ? 4 : 3; }
  // Rows top first, GetBytesPerPixel() bytes a pixel.
  const unsigned char* GetPixels() const { return _pixels.data(); }
  // Pixel at column i, row j (0 is the top row) as red, green, blue, alpha (255 for
  // format 2); std::out_of_range outside the image.
  void GetPixel(int i, int j, unsigned char rgba[4]) const;

  // Reverses the order of the rows (the bottom row becomes the top one).
  void InvertLines();
  // A new image (count one) with the same pixels, pixel sizes and modes.
  QELPixelImage* Duplicate() const;
  // A new image turned counter-clockwise (y up) by a multiple of 90 degrees; a
  // quarter turn exchanges width and height, and the pixel sizes with them.
  // std::invalid_argument for an angle that is not a multiple of 90.
  QELPixelImage* Rotate(int degrees) const;

  void GetPixelSize(double& x, double& y) const {
    x = _pixelX;
    y = _pixelY;
  }
  // std::invalid_argument unless both are finite and above 0.
  void SetPixelSize(double x, double y);
  int GetAlphaMode() const { return _alpha; }
  void SetAlphaMode(int on) { _alpha = on ? 1 : 0; }
  int GetMode() const { return _mode; }
  // std::invalid_argument outside 0 .. 2.
  void SetMode(int mode);

  // Reads a BMP file (uncompressed, 8 bits with a palette, 24 or 32 bits; 32 bits
  // give format 3). std::runtime_error naming the file and the fault when it cannot
  // be opened, is not a BMP, is truncated or states sizes its data do not hold.
  static QELPixelImage* ReadBMP(const std::string& path);

 private:
  QELPixelImage(int width, int height, int format, std::vector<unsigned char> pixels);
  ~QELPixelImage() = default;
  unsigned char* At(int i, int j) { return _pixels.data() + Offset(i, j); }
  size_t Offset(int i, int j) const;

  int _width, _height, _format;
  std::vector<unsigned char> _pixels;
  double _pixelX = ReferencePixelSize, _pixelY = ReferencePixelSize;
  int _alpha = 1;
  int _mode = 0;
  std::atomic<unsigned long> _count{1};
};

// The image named name: icons/<name>.bmp in the first resource folder that has it.
// The file is only read. Null when no folder has it or it cannot be read (the reason
// goes to the trace channel "PixelImage"); the caller owns the one reference.
QELPixelImage* ReadBMPPixelImage(const char* name);
