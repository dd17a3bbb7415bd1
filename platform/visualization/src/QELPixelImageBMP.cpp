// Reading of BMP files into pixel images. Every size the file states is checked
// against the bytes it holds before a pixel is read.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "QELEnv.h"
#include "QELPixelImage.h"
#include "QELTrace.h"

namespace {
// Holds the header fields as ReadLayout pulls them from the file. The height keeps its sign, which
// gives the row order.
struct BMPLayout {
  int32_t width = 0, height = 0;
  int bits = 0;
  uint32_t compression = 0, dataOffset = 0, headerSize = 0, colours = 0;
};

class BMPBytes {
 public:
  BMPBytes(std::vector<unsigned char> bytes, std::string path)
      : _b(std::move(bytes)), _path(std::move(path)) {}
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error("QELPixelImage::ReadBMP " + _path + ": " + why);
  }
  // The sum is done in 64 bits, so an offset taken from a 32-bit field plus a count cannot wrap
  // around past the end check.
  void Need(uint64_t offset, uint64_t count, const char* what) const {
    if (offset + count > _b.size())
      Fail(std::string("truncated: the ") + what + " needs bytes up to " +
           std::to_string(offset + count) + ", the file has " + std::to_string(_b.size()));
  }
  uint32_t U32(uint64_t at) const {
    Need(at, 4, "header");
    // The bytes are read little-endian. The top byte is widened to 32 bits before the shift by 24,
    // because a byte promoted to int could not hold that value.
    return _b[at] | _b[at + 1] << 8 | _b[at + 2] << 16 | static_cast<uint32_t>(_b[at + 3]) << 24;
  }
  uint16_t U16(uint64_t at) const {
    Need(at, 2, "header");
    return static_cast<uint16_t>(_b[at] | _b[at + 1] << 8);
  }
  // At does no bounds check, so callers run Need over the whole range first.
  const unsigned char* At(uint64_t at) const { return _b.data() + at; }

 private:
  std::vector<unsigned char> _b;
  std::string _path;
};

BMPLayout ReadLayout(const BMPBytes& file) {
  // The field offsets below follow the 14-byte file header and an info header of 40 bytes or more.
  // Each read goes through Need, so a short file fails with a message.
  if (file.U16(0) != 0x4D42) file.Fail("not a BMP file (no \"BM\" signature)");
  BMPLayout l;
  l.dataOffset = file.U32(10);
  l.headerSize = file.U32(14);
  if (l.headerSize < 40)
    file.Fail("header of " + std::to_string(l.headerSize) + " bytes, 40 or more expected");
  l.width = static_cast<int32_t>(file.U32(18));
  l.height = static_cast<int32_t>(file.U32(22));
  l.bits = file.U16(28);
  l.compression = file.U32(30);
  l.colours = file.U32(46);
  // A negative height means the rows are stored top first. INT32_MIN is refused along with zero,
  // so the height's magnitude still fits an int.
  if (l.width < 1 || l.height == 0 || l.height == INT32_MIN)
    file.Fail("size " + std::to_string(l.width) + " x " + std::to_string(l.height));
  if (l.bits != 8 && l.bits != 24 && l.bits != 32)
    file.Fail(std::to_string(l.bits) + " bits a pixel (8, 24 or 32 read)");
  // Method 3 (bit fields) is accepted only for 32-bit pixels, and CheckMasks then tests the masks.
  bool masks = l.compression == 3 && l.bits == 32;
  if (l.compression != 0 && !masks)
    file.Fail("compressed (method " + std::to_string(l.compression) + ")");
  return l;
}

// 32-bit files with colour masks are read when the masks are the usual byte order.
void CheckMasks(const BMPBytes& file, const BMPLayout& l) {
  if (l.compression != 3) return;
  // The masks sit right after the 14-byte file header and the first 40 bytes of the info header.
  uint64_t at = 14 + 40;
  if (file.U32(at) != 0x00FF0000u || file.U32(at + 4) != 0x0000FF00u ||
      file.U32(at + 8) != 0x000000FFu)
    file.Fail("colour masks other than 8 bits each of red, green, blue");
}

std::vector<uint32_t> ReadPalette(const BMPBytes& file, const BMPLayout& l) {
  if (l.bits != 8) return {};
  // A colour count of 0 means the full 256 entries.
  uint32_t count = l.colours ? l.colours : 256;
  if (count > 256) file.Fail(std::to_string(count) + " palette colours, 256 at most");
  // The palette follows the info header, whatever size that header states. Each entry is read as a
  // little-endian 32-bit value with blue lowest, so red lands in bits 16 to 23.
  uint64_t at = 14 + static_cast<uint64_t>(l.headerSize);
  file.Need(at, 4ull * count, "palette");
  std::vector<uint32_t> palette(count);
  for (uint32_t k = 0; k < count; ++k) palette[k] = file.U32(at + 4ull * k);
  return palette;
}

QELPixelImage* Decode(const BMPBytes& file) {
  BMPLayout l = ReadLayout(file);
  CheckMasks(file, l);
  std::vector<uint32_t> palette = ReadPalette(file, l);
  uint64_t w = static_cast<uint64_t>(l.width),
           h = static_cast<uint64_t>(l.height < 0 ? -int64_t{l.height} : l.height);
  // The cap of 2^28 pixels keeps the width and height within an int for the image constructor, and
  // the byte buffer within 2^30.
  if (w * h > (uint64_t{1} << 28))
    file.Fail("image of " + std::to_string(w * h) + " pixels is too large");
  // Each row is padded to a multiple of 4 bytes. For example, 3 pixels at 24 bits take (72 + 31) /
  // 32 × 4 = 12 bytes.
  uint64_t stride = (w * static_cast<uint64_t>(l.bits) + 31) / 32 * 4;
  // One check covers every row, so the loops below read through At with no further checks.
  file.Need(l.dataOffset, stride * h, "pixel rows");
  int n = l.bits == 32 ? 4 : 3;
  std::vector<unsigned char> rgb(w * h * static_cast<uint64_t>(n));
  bool anyAlpha = false;
  for (uint64_t j = 0; j < h; ++j) {
    // Bottom-up files store the last image row first, so output row j reads file row h - 1 - j.
    const unsigned char* row = file.At(l.dataOffset + stride * (l.height < 0 ? j : h - 1 - j));
    for (uint64_t i = 0; i < w; ++i) {
      unsigned char* to = rgb.data() + (j * w + i) * static_cast<uint64_t>(n);
      if (l.bits == 8) {
        // A palette shorter than 256 colours leaves byte values that name no entry, and those
        // values are refused.
        if (row[i] >= palette.size())
          file.Fail("colour " + std::to_string(row[i]) + " is not in the palette");
        uint32_t c = palette[row[i]];
        to[0] = static_cast<unsigned char>(c >> 16), to[1] = static_cast<unsigned char>(c >> 8);
        to[2] = static_cast<unsigned char>(c);
        continue;
      }
      const unsigned char* from = row + i * static_cast<uint64_t>(l.bits / 8);
      // The file stores blue, green, red, and the output is red, green, blue.
      to[0] = from[2], to[1] = from[1], to[2] = from[0];
      // This records whether any pixel has a non-zero fourth byte.
      if (n == 4) anyAlpha |= (to[3] = from[3]) != 0;
    }
  }
  // Many writers leave the fourth byte at 0: such an image is opaque, not invisible.
  if (n == 4 && !anyAlpha)
    for (uint64_t k = 3; k < rgb.size(); k += 4) rgb[k] = 255;
  // The buffer is passed as a span with mode 2, so the image copies it and the local vector is
  // freed on return.
  return new QELPixelImage(static_cast<int>(w), static_cast<int>(h),
                           n == 4 ? QELPixelImage::RGBA : QELPixelImage::RGB, rgb, 2);
}
}  // namespace

QELPixelImage* QELPixelImage::ReadBMP(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("QELPixelImage::ReadBMP " + path + ": cannot be opened");
  // The whole file is read into memory, and Decode works on offsets into it.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
  return Decode(BMPBytes(std::move(bytes), path));
}

QELPixelImage* ReadBMPPixelImage(const char* name) {
  // The trace is created on the first call and shared by later calls.
  static QELTrace trace("PixelImage", "PixelImage: ");
  // A null or empty name returns null with no lookup and no trace.
  if (!name || !*name) return nullptr;
  std::string path = QELFindResourceFile((std::string("icons/") + name + ".bmp").c_str());
  if (path.empty()) {
    trace.TraPrint("no icons/%s.bmp in the resource folders", name);
    return nullptr;
  }
  try {
    return QELPixelImage::ReadBMP(path);
  } catch (const std::exception& error) {
    trace.TraPrint("%s", error.what());
    return nullptr;
  }
}
