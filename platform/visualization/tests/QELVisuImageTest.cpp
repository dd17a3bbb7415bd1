// Images: pixel images turned and duplicated, BMP files read and refused, bitmaps
// and image reps painted on paper, dumped and picked.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "QEL2DBagRep.h"
#include "QEL2DBitmapGP.h"
#include "QEL2DCustomRep.h"
#include "QEL2DImagePixelRep.h"
#include "QEL3x3Matrix.h"
#include "QELCairoRender.h"
#include "QELEnv.h"
#include "QELPickRender.h"
#include "QELPixelImage.h"
#include "QELRecordRender.h"
#include "QELVisuTestSupport.h"

namespace {
// An RGB image whose pixels are letters (red = the letter), rows given top first.
QELPixelImage* Letters(const std::vector<std::string>& rows) {
  // Each letter becomes three bytes (red = the letter code, green and blue 0), so the buffer holds
  // width * height * 3 bytes, row by row with the top row first.
  std::vector<unsigned char> rgb;
  for (const std::string& row : rows)
    for (char letter : row) rgb.insert(rgb.end(), {static_cast<unsigned char>(letter), 0, 0});
  // The width comes from the first row alone, so all rows must be the same length.
  return new QELPixelImage(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                           QELPixelImage::RGB, rgb, 2);
}

// Inverse of Letters: reads each pixel's red byte back as a char, so whole images can be compared
// as vectors of strings.
std::vector<std::string> RowsOf(const QELPixelImage& image) {
  std::vector<std::string> rows(static_cast<size_t>(image.GetHeight()));
  // Four bytes, because GetPixel writes red, green, blue and alpha even for RGB images.
  unsigned char rgba[4];
  for (int j = 0; j < image.GetHeight(); ++j)
    for (int i = 0; i < image.GetWidth(); ++i) {
      image.GetPixel(i, j, rgba);
      rows[static_cast<size_t>(j)] += static_cast<char>(rgba[0]);
    }
  return rows;
}

// Deleter for unique_ptr: images are reference counted, so they are given back with Release
// instead of being deleted.
struct Released {
  void operator()(QELPixelImage* image) const { image->Release(); }
};
using ImagePtr = std::unique_ptr<QELPixelImage, Released>;

// A BMP file: 14-byte file header, 40-byte info header, palette, rows bottom up
// (top down when topDown), each row padded to 4 bytes. Pixels are given top row
// first as the bytes of one pixel in file order (blue, green, red[, alpha]) or
// palette indexes.
std::vector<unsigned char> BMP(int width, int height, int bits,
                               const std::vector<unsigned char>& pixels,
                               const std::vector<uint32_t>& palette = {}, bool topDown = false) {
  // Appends value in little-endian order, lowest byte first, using exactly the given number of
  // bytes.
  auto put = [](std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<unsigned char>(value >> (8 * k)));
  };
  // Worked: 3 pixels of 24 bits take 9 bytes, which (9 + 3) / 4 * 4 rounds up to a stride of 12.
  size_t perPixel = static_cast<size_t>(bits / 8),
         stride = (static_cast<size_t>(width) * perPixel + 3) / 4 * 4;
  // Pixel data starts after the 54 header bytes and 4 bytes per palette colour; two colours put it
  // at 62.
  uint32_t offset = 54 + 4 * static_cast<uint32_t>(palette.size());
  std::vector<unsigned char> out = {'B', 'M'};
  // The file size field: the data offset plus stride * height bytes of rows.
  put(out, offset + static_cast<uint32_t>(stride * static_cast<size_t>(height)), 4);
  put(out, 0, 4);
  put(out, offset, 4);
  put(out, 40, 4);
  put(out, static_cast<uint32_t>(width), 4);
  // A negative height marks rows stored top down; converting it to uint32_t writes its
  // two's-complement bytes.
  put(out, static_cast<uint32_t>(topDown ? -height : height), 4);
  put(out, 1, 2);
  put(out, static_cast<uint32_t>(bits), 2);
  for (int k = 0; k < 4; ++k) put(out, 0, 4);  // method, data size, resolutions
  // Number of palette colours in use, followed by the important-colours field, which is left at 0.
  put(out, static_cast<uint32_t>(palette.size()), 4);
  put(out, 0, 4);
  for (uint32_t colour : palette) put(out, colour, 4);
  for (int r = 0; r < height; ++r) {
    // In a bottom-up file the first row written is the last row given (j = height - 1).
    int j = topDown ? r : height - 1 - r;
    auto row =
        pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(j * width) * perPixel);
    out.insert(out.end(), row,
               row + static_cast<std::ptrdiff_t>(static_cast<size_t>(width) * perPixel));
    // Zero padding brings each row up to the stride; with 9 bytes a row this adds 3.
    out.resize(out.size() + stride - static_cast<size_t>(width) * perPixel, 0);
  }
  return out;
}

// Writes the bytes to a scratch file and returns its path; the temporary stream is closed at the
// end of the statement, so the file is complete before anyone reads it.
std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
  std::string path = QELVisuScratch(name);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

// A 3 x 2 image of 24 bits: rows "ABC" over "DEF" (red = the letter, blue = 1).
std::vector<unsigned char> LettersBMP() {
  std::vector<unsigned char> bgr;
  for (char letter : std::string("ABCDEF"))
    bgr.insert(bgr.end(), {1, 0, static_cast<unsigned char>(letter)});
  return BMP(3, 2, 24, bgr);
}

// Loads a PNG through cairo and answers single pixels as 0xRRGGBB, for comparing rendered output.
class PngPixels {
 public:
  explicit PngPixels(const std::string& file)
      : _image(cairo_image_surface_create_from_png(file.c_str())) {}
  ~PngPixels() { cairo_surface_destroy(_image); }
  // Must be checked before any pixel is read, since a failed load leaves an error surface with no
  // pixel data.
  bool Ok() const { return cairo_surface_status(_image) == CAIRO_STATUS_SUCCESS; }
  uint32_t operator()(int x, int y) const {
    const unsigned char* row =
        cairo_image_surface_get_data(_image) + y * cairo_image_surface_get_stride(_image);
    // Cairo image surfaces store each pixel as a native 32-bit word with alpha in the top byte, so
    // the mask keeps just red, green and blue.
    return *reinterpret_cast<const uint32_t*>(row + 4 * x) & 0xFFFFFFu;
  }

 private:
  cairo_surface_t* _image;
};

QELGraphicAttributeSet Red() {
  QELGraphicAttributeSet set;
  // Both a colour index and an RGBA colour are set; the PNG checks expect this red as 0xFF0000.
  set.SetColorIndex(255);
  set.SetColorRGBA(255, 0, 0, 255);
  return set;
}
}  // namespace

TEST(PixelImage, TurnedAndDuplicatedImagesKeepTheirPixelsInPlace) {
  ImagePtr image(Letters({"ABC", "DEF"}));
  // A pixel size of 1 by 2 and mode 2 are set so the loop can check that each turned image carries
  // them.
  image->SetPixelSize(1.0, 2.0);
  image->SetMode(2);
  struct Turn {
    int degrees;
    std::vector<std::string> rows;
    double pixelX, pixelY;
  } turns[] = {{0, {"ABC", "DEF"}, 1, 2},       {90, {"CF", "BE", "AD"}, 2, 1},
               {180, {"FED", "CBA"}, 1, 2},     {270, {"DA", "EB", "FC"}, 2, 1},
               {-90, {"DA", "EB", "FC"}, 2, 1}, {450, {"CF", "BE", "AD"}, 2, 1}};
  for (const Turn& turn : turns) {
    SCOPED_TRACE(turn.degrees);
    ImagePtr turned(image->Rotate(turn.degrees));
    EXPECT_EQ(RowsOf(*turned), turn.rows);
    double x = 0, y = 0;
    turned->GetPixelSize(x, y);
    EXPECT_EQ(x, turn.pixelX);
    EXPECT_EQ(y, turn.pixelY);
    EXPECT_EQ(turned->GetMode(), 2);
  }
  // Only multiples of 90 degrees are accepted.
  EXPECT_THROW(image->Rotate(45), std::invalid_argument);

  ImagePtr copy(image->Duplicate());
  copy->InvertLines();
  EXPECT_EQ(RowsOf(*copy), (std::vector<std::string>{"DEF", "ABC"}));
  EXPECT_EQ(RowsOf(*image), (std::vector<std::string>{"ABC", "DEF"}));  // the original is its own
  // With an odd row count the middle row stays where it is.
  ImagePtr tall(Letters({"A", "B", "C"}));
  tall->InvertLines();
  EXPECT_EQ(RowsOf(*tall), (std::vector<std::string>{"C", "B", "A"}));
  unsigned char rgba[4];
  // Column 3 is one past the width of 3.
  EXPECT_THROW(image->GetPixel(3, 0, rgba), std::out_of_range);
}

TEST(PixelImage, MalformedImagesAndPrimitivesAreRefused) {
  // 24 bytes, enough for six RGBA pixels, so that only the listed fault trips each case.
  const std::vector<unsigned char> six(6 * 4, 7);
  // 11 bytes is one short of the 12 that a 4 x 1 RGB image needs.
  const std::span<const unsigned char> all(six), short4x1x3(six.data(), 11);
  struct Bad {
    const char* name;
    int width, height, format;
    std::span<const unsigned char> pixels;
    int deallocation;
  } images[] = {{"zero width", 0, 2, 2, all, 2},
                {"negative height", 2, -1, 2, all, 2},
                {"format 1", 2, 2, 1, all, 2},
                {"short buffer", 4, 1, 2, short4x1x3, 2},
                {"short for RGBA", 3, 2, 3, {six.data(), 23}, 2},
                {"no buffer", 1, 1, 2, {}, 2},
                {"deallocation 0", 1, 1, 2, all, 0}};
  // The constructor throws before Release can run, so nothing is left allocated; Release only runs
  // if a bad image were accepted.
  for (const Bad& bad : images)
    EXPECT_THROW(
        (new QELPixelImage(bad.width, bad.height, bad.format, bad.pixels, bad.deallocation))
            ->Release(),
        std::invalid_argument)
        << bad.name;
  // 12 bytes exactly fill a 4 x 1 RGB image.
  ImagePtr image(new QELPixelImage(4, 1, QELPixelImage::RGB, {six.data(), 12}, 2));
  EXPECT_THROW(image->SetPixelSize(0, 1), std::invalid_argument);
  // Mode 3 is refused, while mode 2 is accepted elsewhere.
  EXPECT_THROW(image->SetMode(3), std::invalid_argument);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const unsigned char bits[2] = {0xFF, 0xFF};  // 16 bits: 9 x 2 needs 18
  // Width 9 with height 2 needs 18 bits but only 16 are given; the lines that follow refuse a zero
  // width, a zero seventh argument and a NaN position.
  EXPECT_THROW(QEL2DBitmapGP(0, 0, bits, 9, 2, 0, 1, 1, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DBitmapGP(0, 0, bits, 0, 2, 0, 1, 1, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DBitmapGP(0, 0, bits, 4, 2, 0, 0, 1, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DBitmapGP(nan, 0, bits, 4, 2, 0, 1, 1, 0), std::invalid_argument);
  // 8 x 2 uses exactly the 16 bits given, so it is accepted.
  EXPECT_NO_THROW(QEL2DBitmapGP(0, 0, bits, 8, 2, 0, 1, 1, 0));
  // A null image is refused, and so is a last argument of 1 on the next line.
  EXPECT_THROW(QEL2DImagePixelRep(0, 0, nullptr, 2, 0, 0, 0), std::invalid_argument);
  EXPECT_THROW(QEL2DImagePixelRep(0, 0, image.get(), 2, 0, 0, 1), std::invalid_argument);
  EXPECT_EQ(image->GetRefCount(), 1u);  // a refused rep keeps no reference
}

TEST(BMP, RowsPalettesAndAlphaAreRead) {
  ImagePtr letters(QELPixelImage::ReadBMP(Write("letters.bmp", LettersBMP())));
  EXPECT_EQ(letters->GetFormat(), QELPixelImage::RGB);
  // The file stores "DEF" first (bottom up), yet the image comes back with "ABC" on top.
  EXPECT_EQ(RowsOf(*letters), (std::vector<std::string>{"ABC", "DEF"}));
  unsigned char rgba[4];
  // Pixel (2, 1) is F; its file bytes were {1, 0, 'F'}, so blue reads 1.
  letters->GetPixel(2, 1, rgba);
  EXPECT_EQ(rgba[2], 1);  // blue, from the first byte of the pixel

  ImagePtr indexed(QELPixelImage::ReadBMP(
      Write("indexed.bmp", BMP(2, 1, 8, {1, 0}, {0x00112233u, 0x00445566u}))));
  indexed->GetPixel(0, 0, rgba);
  EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2], rgba[3]}),
            (std::vector<int>{0x44, 0x55, 0x66, 255}));

  // 32 bits, top row first: the fourth byte is alpha; all zero means opaque.
  std::vector<unsigned char> bgra = {1, 2, 3, 0, 4, 5, 6, 128};
  // Written top down, row 1 is {4, 5, 6, 128}: blue 4, green 5, red 6 and alpha 128, read as RGBA
  // 6, 5, 4, 128.
  ImagePtr alpha(QELPixelImage::ReadBMP(Write("alpha.bmp", BMP(1, 2, 32, bgra, {}, true))));
  EXPECT_EQ(alpha->GetFormat(), QELPixelImage::RGBA);
  alpha->GetPixel(0, 1, rgba);
  EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2], rgba[3]}),
            (std::vector<int>{6, 5, 4, 128}));
  // A single pixel whose alpha byte is 0 means every alpha is zero, so the image is read as
  // opaque.
  ImagePtr opaque(QELPixelImage::ReadBMP(Write("opaque.bmp", BMP(1, 1, 32, {1, 2, 3, 0}))));
  opaque->GetPixel(0, 0, rgba);
  EXPECT_EQ(rgba[3], 255);
}

TEST(BMP, IconsAreFoundByNameInTheResourceFolders) {
  std::string folder = QELVisuScratch("resources");
  // Icons are looked up as <QEL_RESOURCE_PATH>/icons/<name>.bmp, with the name given without its
  // extension.
  std::filesystem::create_directories(folder + "/icons");
  std::filesystem::copy_file(Write("letters.bmp", LettersBMP()),
                             folder + "/icons/I_TestLetters.bmp",
                             std::filesystem::copy_options::overwrite_existing);
  // A four-byte file: the BM signature and nothing else.
  Write("resources/icons/I_TestBroken.bmp", {'B', 'M', 0, 0});
  // The variable is set only around the three reads and cleared before any ASSERT can leave the
  // test early.
  QELSetEnvValue("QEL_RESOURCE_PATH", folder.c_str());
  ImagePtr icon(ReadBMPPixelImage("I_TestLetters"));
  QELPixelImage* missing = ReadBMPPixelImage("I_TestMissing");
  QELPixelImage* broken = ReadBMPPixelImage("I_TestBroken");
  QELSetEnvValue("QEL_RESOURCE_PATH", nullptr);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->GetWidth(), 3);
  EXPECT_EQ(icon->GetHeight(), 2);
  // A missing or broken icon gives nullptr, whereas ReadBMP throws for the same faults.
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(broken, nullptr);
}

TEST(BMP, TruncatedOrLyingFilesAreRefused) {
  // Overwrites the four little-endian bytes at offset at in the 78-byte letters file: 10 is the
  // data offset, 18 the width, 22 the height, 28 the bits and 30 the compression method.
  auto with = [](size_t at, uint32_t value) {
    std::vector<unsigned char> bytes = LettersBMP();
    for (int k = 0; k < 4; ++k)
      bytes[at + static_cast<size_t>(k)] = static_cast<unsigned char>(value >> (8 * k));
    return bytes;
  };
  std::vector<unsigned char> cut = LettersBMP();
  cut.resize(cut.size() - 1);
  std::vector<unsigned char> header = LettersBMP();
  // 30 bytes stop partway through the 40-byte info header.
  header.resize(30);
  std::vector<unsigned char> notBMP = LettersBMP();
  notBMP[0] = 'X';
  struct Bad {
    const char* name;
    std::vector<unsigned char> bytes;
    const char* says;
  } cases[] = {
      {"last byte cut", cut, "truncated"},
      {"header cut", header, "truncated"},
      {"not a BMP", notBMP, "signature"},
      {"height of 100 rows", with(22, 100), "truncated"},
      {"width of 2^30", with(18, 1u << 30), "too large"},
      {"negative width", with(18, static_cast<uint32_t>(-3)), "size"},
      {"data past the end", with(10, 1000), "truncated"},
      {"16 bits", with(28, 16), "bits"},
      {"compressed", with(30, 1), "compressed"},
      {"colour outside the palette", BMP(2, 1, 8, {0, 1}, {0x00FFFFFFu}), "palette"},
      {"palette cut",
       [] {
         auto b = BMP(1, 1, 8, {0}, {0, 0});
         // Byte 46 is the count of colours in use; 200 colours claim 800 palette bytes that the
         // file does not have.
         b[46] = 200;
         return b;
       }(),
       "truncated"},
  };
  for (const Bad& bad : cases) {
    std::string path = Write("bad.bmp", bad.bytes);
    try {
      // Release is reached only if a bad file is read; each runtime_error is caught and its
      // message is searched for the expected word.
      QELPixelImage::ReadBMP(path)->Release();
      ADD_FAILURE() << bad.name << " was read";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(bad.says), std::string::npos)
          << bad.name << ": " << error.what();
    }
  }
  // A file that does not exist is also reported with runtime_error.
  EXPECT_THROW(QELPixelImage::ReadBMP(QELVisuScratch("no-such.bmp")), std::runtime_error);
}

TEST(BitmapGP, PngHasItsColourAtTheRightPixelsOnly) {
  // 4 x 2 bits: the top row's first pixel and the bottom row's last one (10000001).
  const unsigned char bits[1] = {0x81};
  QEL2DCustomRep rep;
  // Placed at (10, 10) with 1 mm pixels, the 4 x 2 bitmap covers sheet x 10 to 14 and y 10 to 12.
  rep.AddGP(new QEL2DBitmapGP(10, 10, bits, 4, 2, 0, 1, 1, 0), Red());
  std::string file = QELVisuScratch("bitmap.png");
  // A 40 x 20 mm page at 10 pixels a millimetre gives a 400 x 200 image.
  QELCairoRender(40, 20).WritePNG(rep, file, 10.0);
  PngPixels pixel(file);
  ASSERT_TRUE(pixel.Ok());
  // At 10 pixels a millimetre sheet (x, y) is column 10x, row 10 (20 - y): the top
  // row (sheet y 11 to 12) is rows 80 to 89, the first pixel columns 100 to 109.
  const struct {
    int x, y;
    uint32_t colour;
  } expected[] = {{100, 80, 0xFF0000u},  {109, 89, 0xFF0000u}, {99, 85, 0xFFFFFFu},
                  {105, 79, 0xFFFFFFu},  {110, 85, 0xFFFFFFu}, {135, 85, 0xFFFFFFu},
                  {135, 95, 0xFF0000u},  {139, 99, 0xFF0000u}, {140, 95, 0xFFFFFFu},
                  {135, 100, 0xFFFFFFu}, {105, 95, 0xFFFFFFu}};
  for (const auto& e : expected) EXPECT_EQ(pixel(e.x, e.y), e.colour) << e.x << ", " << e.y;
}

TEST(ImagePixelRep, PngPaintsImagesAtTheirPlaceAndSize) {
  // Red over green, 1 mm pixels, at (5, 5) in a bag scaled 2: 2 mm pixels from (10, 10).
  const unsigned char rg[6] = {255, 0, 0, 0, 255, 0};
  ImagePtr image(new QELPixelImage(1, 2, QELPixelImage::RGB, rg, 2));
  image->SetPixelSize(1, 1);
  // The same image on the paper (1 mm pixels whatever the scale), its corner one pixel
  // left of (10, 2) / 2, and a transparent blue pixel shown opaque.
  const unsigned char clear[4] = {0, 0, 255, 0};
  // Its only pixel is blue with alpha 0; alpha mode 0 draws it opaque, while the copy given alpha
  // mode 1 leaves the page white.
  ImagePtr icon(new QELPixelImage(1, 1, QELPixelImage::RGBA, clear, 2));
  icon->SetPixelSize(1, 1);
  icon->SetAlphaMode(0);
  ImagePtr glass(icon->Duplicate());
  glass->SetAlphaMode(1);
  QEL2DBagRep bag;
  const float c1[3] = {2, 0, 0}, c2[3] = {0, 2, 0}, c3[3] = {0, 0, 1};
  // The columns {2,0,0}, {0,2,0} and {0,0,1} scale by 2 with no translation; the bag goes on using
  // the matrix after this Release, so it holds its own reference.
  QEL3x3Matrix* scale = new QEL3x3Matrix(c1, c2, c3);
  bag.SetMatrix(scale);
  scale->Release();
  bag.AddChild(new QEL2DImagePixelRep(5, 5, image.get(), 2, 0, 0, 0));
  bag.AddChild(new QEL2DImagePixelRep(5, 1, image.get(), 0, -1, 0, 0));
  bag.AddChild(new QEL2DImagePixelRep(15, 5, icon.get(), 0, 0, 0, 0));
  bag.AddChild(new QEL2DImagePixelRep(17, 5, glass.get(), 0, 0, 0, 0));
  // Worked: the ImagePtr plus the two reps built on this image make 3 references.
  EXPECT_EQ(image->GetRefCount(), 3u);
  std::string file = QELVisuScratch("image.png");
  QELCairoRender(40, 20).WritePNG(bag, file, 10.0);
  PngPixels pixel(file);
  ASSERT_TRUE(pixel.Ok());
  const struct {
    int x, y;
    uint32_t colour;
  } expected[] = {{100, 60, 0xFF0000u},  {119, 99, 0x00FF00u},  {119, 60, 0xFF0000u},
                  {100, 100, 0xFFFFFFu}, {120, 80, 0xFFFFFFu},  {90, 160, 0xFF0000u},
                  {99, 179, 0x00FF00u},  {100, 170, 0xFFFFFFu}, {89, 170, 0xFFFFFFu},
                  {305, 95, 0x0000FFu},  {345, 95, 0xFFFFFFu}};
  for (const auto& e : expected) EXPECT_EQ(pixel(e.x, e.y), e.colour) << e.x << ", " << e.y;
}

TEST(ImagePixelRep, DumpListsImagesAndPickFindsThem) {
  QEL2DBagRep bag;
  ImagePtr image(Letters({"AB", "CD"}));
  image->SetMode(2);
  auto* placed = new QEL2DImagePixelRep(10, 20, image.get(), 2, 0, 0, 0);
  bag.AddChild(placed);
  image->SetPixelSize(0.5, 0.5);  // the rep shows the image as it is now
  bag.AddChild(new QEL2DImagePixelRep(50, 20, image.get(), 1, -1, -2, 0));
  auto* bitmap = new QEL2DCustomRep;
  const unsigned char bits[1] = {0x90};
  // Two by two bits with 1.5 mm pixels, turned 90 degrees, and given reference code 9 for the pick
  // below.
  bitmap->AddGP(new QEL2DBitmapGP(30, 30, bits, 2, 2, 0, 1.5, 1.5, 90), Red(), 9);
  QELMathBox2D box;
  // The only primitive added is fetched with index 1.
  bitmap->GetGP(1)->GetBoundingBox(box);
  // Worked: the 2 x 2 bitmap of 1.5 mm pixels is 3 mm square, and turned 90 degrees about its
  // anchor (30, 30) it spans x 27 to 30 and y 30 to 33.
  EXPECT_NEAR(box.GetLow().GetX(), 27, 1e-9);
  EXPECT_NEAR(box.GetLow().GetY(), 30, 1e-9);
  EXPECT_NEAR(box.GetHigh().GetX(), 30, 1e-9);
  EXPECT_NEAR(box.GetHigh().GetY(), 33, 1e-9);
  bitmap->AddBoundingElement(box);
  bag.AddChild(bitmap);
  QELRecordRender dump;
  dump.Draw(bag);
  QELVisuExpectReference(dump.GetDump(), "images.txt");

  // With 0.5 mm pixels the 2 x 2 image at (10, 20) ends at (11, 21), so (10.9, 20.1) lies on it;
  // (11.2, 20.5) is 0.2 beyond its right edge, more than the 0.1 tolerance; (28, 32) lies inside
  // the turned bitmap.
  QELPickRender onImage(QELMathPoint2D(10.9, 20.1), 0.1), onBitmap(QELMathPoint2D(28, 32), 0.1),
      beside(QELMathPoint2D(11.2, 20.5), 0.1);
  // Each pick draws the whole bag on its own and keeps its own result.
  for (QELPickRender* pick : {&onImage, &onBitmap, &beside}) pick->Draw(bag);
  EXPECT_EQ(onImage.GetPickedRep(), placed);
  EXPECT_EQ(onBitmap.GetPickedRep(), bitmap);
  EXPECT_EQ(onBitmap.GetReferenceCode(), 9);
  EXPECT_FALSE(beside.IsFound());
}
