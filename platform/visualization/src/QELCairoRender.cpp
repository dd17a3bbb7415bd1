/*
 * Renders a 2D rep tree through cairo into a PNG image, or into an SVG or PDF page sized in
 * millimetres. Each Write method makes a surface and hands it to Run, which creates the cairo
 * context and scale that the Emit methods draw into. The Emit methods turn polylines, arcs, text,
 * images and triangles into cairo paths, glyphs and patterns. They map sheet millimetres to device
 * units by the scale and flip y, so the sheet's origin is its bottom-left corner. The context
 * exists only inside Run, and Emit calls made without it do nothing.
 */
#include "QELCairoRender.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <new>
#include <stdexcept>
#include <vector>

#include "QEL2DRep.h"
#include "QELColorMap.h"
#include "QELFileReplacement.h"
#include "QELFontOutline.h"

namespace {
// PDF page sizes are in points: 72 points per inch over 25.4 millimetres per inch gives about
// 2.835 points per millimetre.
constexpr double kPointsPerMillimetre = 72.0 / 25.4;

// Dash patterns keyed by line type, with lengths in millimetres that Finish multiplies by the
// scale. For example, type 2 is a 3 mm dash and a 1.5 mm gap. Any line type not in the map draws
// solid.
const std::map<int, std::vector<double>>& Dashes() {
  static const std::map<int, std::vector<double>> dashes = {
      {2, {3.0, 1.5}}, {3, {0.5, 1.0}}, {4, {8.0, 1.5, 1.0, 1.5}}, {5, {8.0, 1.5, 1.0, 1.5, 1.0, 1.5}}};
  return dashes;
}

// Makes one cairo face per font on first use and keeps it in a map that is never cleared. The key
// is the font's address, so each font object must outlive its face's use.
cairo_font_face_t* FaceOf(const QELFont* font) {
  static std::map<const QELFont*, cairo_font_face_t*> faces;
  cairo_font_face_t*& face = faces[font];
  if (!face) face = cairo_ft_font_face_create_for_ft_face(font->GetOutline().face, 0);
  return face;
}

// Packs a pixel into cairo's 32-bit ARGB word with the colour scaled by alpha. For example, r=255
// with a=128 stores red as 255*128/255 = 128.
uint32_t Premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
  return a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
}

// The pixels as cairo's premultiplied ARGB32 rows; set bits of a bitmap take ink.
void FillARGB(const QELRenderPixels& px, uint32_t ink, unsigned char* data, int stride) {
  // Pixels are counted across rows with no padding in the source. Only the cairo rows use the
  // stride.
  for (int j = 0; j < px.height; ++j) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(j) * static_cast<size_t>(stride));
    for (int i = 0; i < px.width; ++i) {
      size_t k = static_cast<size_t>(j) * static_cast<size_t>(px.width) + static_cast<size_t>(i);
      if (px.kind == QELRenderPixels::Bits) {
        // Bitmaps are packed most significant bit first. For pixel k=10 this reads byte 1, bit 5
        // (mask 0x20). A set bit takes the ink and a clear bit is fully transparent.
        row[i] = (px.data[k / 8] >> (7 - k % 8) & 1) ? ink : 0u;
        continue;
      }
      // The value of a non-bitmap kind serves as its bytes per pixel.
      const unsigned char* p = px.data + k * static_cast<size_t>(px.kind);
      // Only RGBA data with useAlpha set uses its fourth byte. Everything else is opaque.
      uint32_t a = px.kind == QELRenderPixels::RGBA && px.useAlpha ? p[3] : 255u;
      row[i] = Premultiplied(p[0], p[1], p[2], a);
    }
  }
}

void Check(cairo_status_t status, const std::string& what) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(what + ": " + cairo_status_to_string(status));
}

// Cairo's output goes to memory first: the file is then replaced whole, so that a run
// killed while drawing, or a full disk, leaves the earlier file as it was.
cairo_status_t AppendBytes(void* closure, const unsigned char* data, unsigned int length) {
  // Cairo calls this from C and cannot carry an exception. Returning NO_MEMORY puts the surface in
  // an error state, which the later status checks raise.
  try {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return CAIRO_STATUS_NO_MEMORY;
  }
  return CAIRO_STATUS_SUCCESS;
}

void ReplaceFile(const std::string& path, const std::string& bytes) {
  std::string reason;
  if (!QELFileReplacement::Replace(path, bytes, reason))
    throw std::runtime_error(path + " cannot be written: " + reason);
}
}  // namespace

// The context is set only while Run draws. The scale is device units per sheet millimetre.
struct QELCairoRender::Output {
  cairo_t* cr = nullptr;
  double scale = 1.0;
  // Cairo's y runs down the page while the sheet's runs up. With height 297 and scale 2, sheet y 0
  // maps to device y 594.
  double Y(double y, double height) const { return (height - y) * scale; }
};

QELCairoRender::QELCairoRender(double pageWidth, double pageHeight, const QELColorMap* colors)
    : _width(pageWidth), _height(pageHeight), _colors(colors), _output(std::make_unique<Output>()) {
  // The comparisons are negated so that a NaN size, for which every comparison is false, is
  // refused too.
  if (!(pageWidth > 0) || !(pageHeight > 0) || !std::isfinite(pageWidth) || !std::isfinite(pageHeight))
    throw std::invalid_argument("QELCairoRender: the page size must be positive");
  // Without a given map the render owns a default one, so _colors is never null.
  if (!_colors) {
    _ownColors = std::make_unique<QELColorMap>();
    _colors = _ownColors.get();
  }
}

QELCairoRender::~QELCairoRender() = default;

double QELCairoRender::GetPenWidth(int thicknessClass) {
  // Pen widths in millimetres by thickness class. Classes out of range are clamped, so -1 gives
  // 0.18 and 9 gives 2.0.
  static const double widths[] = {0.18, 0.25, 0.5, 0.7, 1.0, 1.4, 2.0};
  return widths[std::clamp(thicknessClass, 0, 6)];
}

void QELCairoRender::Run(QEL2DRep& root, void* surfaceHandle, double scale) {
  auto* surface = static_cast<cairo_surface_t*>(surfaceHandle);
  _output->cr = cairo_create(surface);
  _output->scale = scale;
  // On any exception the context is destroyed and cr is reset before rethrowing. A later Emit then
  // finds no context and does nothing.
  try {
    Draw(root);
  } catch (...) {
    cairo_destroy(_output->cr);
    _output->cr = nullptr;
    throw;
  }
  cairo_show_page(_output->cr);
  // Cairo errors are sticky on the context. The status is read before the context is destroyed and
  // raised only after, so a failure leaks nothing.
  cairo_status_t status = cairo_status(_output->cr);
  cairo_destroy(_output->cr);
  _output->cr = nullptr;
  Check(status, "QELCairoRender");
}

void QELCairoRender::WritePNG(QEL2DRep& root, const std::string& path, double pixelsPerMillimetre) {
  if (!(pixelsPerMillimetre > 0)) throw std::invalid_argument("QELCairoRender::WritePNG: resolution must be positive");
  // The pixel size rounds up. A 210 mm width at 4 px/mm gives 840, and 210.1 mm gives ceil(840.4)
  // = 841.
  int w = static_cast<int>(std::ceil(_width * pixelsPerMillimetre));
  int h = static_cast<int>(std::ceil(_height * pixelsPerMillimetre));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  // A new ARGB32 image surface starts fully transparent, so the page is painted white before
  // drawing.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  try {
    Run(root, surface, pixelsPerMillimetre);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  std::string bytes;
  // The PNG is encoded into memory. The surface is destroyed before the status is checked, so a
  // failure does not leak it.
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, &AppendBytes, &bytes);
  cairo_surface_destroy(surface);
  Check(status, "QELCairoRender::WritePNG " + path);
  ReplaceFile(path, bytes);
}

void QELCairoRender::WriteSVG(QEL2DRep& root, const std::string& path) {
  std::string bytes;
  cairo_surface_t* surface =
      cairo_svg_surface_create_for_stream(&AppendBytes, &bytes, _width, _height);
  // With the document unit set to millimetres, the page size is written in millimetres, and the
  // drawing runs at scale 1.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_MM);
  FinishPage(root, surface, 1.0, "QELCairoRender::WriteSVG " + path);
  ReplaceFile(path, bytes);
}

void QELCairoRender::WritePDF(QEL2DRep& root, const std::string& path) {
  std::string bytes;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      &AppendBytes, &bytes, _width * kPointsPerMillimetre, _height * kPointsPerMillimetre);
  FinishPage(root, surface, kPointsPerMillimetre, "QELCairoRender::WritePDF " + path);
  ReplaceFile(path, bytes);
}

// Draws the page of a vector surface and finishes it, so that everything it writes is
// written; the surface is destroyed, and its failures raised, either way.
void QELCairoRender::FinishPage(QEL2DRep& root, void* surfaceHandle, double scale,
                                const std::string& what) {
  auto* surface = static_cast<cairo_surface_t*>(surfaceHandle);
  try {
    // A stream surface that cannot be made comes back in an error state rather than as null, so
    // its status is checked before drawing.
    Check(cairo_surface_status(surface), what);
    Run(root, surface, scale);
  } catch (...) {
    cairo_surface_destroy(surface);
    throw;
  }
  // Finishing flushes the last output through AppendBytes into the byte string. Errors from
  // writing, including a NO_MEMORY from the callback, show in the status read after it.
  cairo_surface_finish(surface);
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  Check(status, what);
}

void QELCairoRender::GetCurrentColour(int& r, int& g, int& b, int& a) const {
  const QELGraphicAttributeSet& set = GetCurrentSet();
  // Map colours have no alpha, so they are drawn opaque.
  a = 255;
  // Highlighting overrides everything with map entry 254. Colour index 255 means the set's own
  // RGBA. Any other index is looked up in the map.
  if (IsHighlighting())
    _colors->GetColor(254, r, g, b);
  else if (set.GetColorIndex() == 255)
    set.GetColorRGBA(r, g, b, a);
  else
    _colors->GetColor(set.GetColorIndex(), r, g, b);
}

void QELCairoRender::SetSource() {
  int r = 0, g = 0, b = 0, a = 255;
  GetCurrentColour(r, g, b, a);
  cairo_set_source_rgba(_output->cr, r / 255.0, g / 255.0, b / 255.0, a / 255.0);
}

void QELCairoRender::Finish(int filled) {
  cairo_t* cr = _output->cr;
  SetSource();
  if (filled) {
    cairo_fill(cr);
    return;
  }
  const QELGraphicAttributeSet& set = GetCurrentSet();
  // Line width and dash lengths are set per stroke after scaling to device units.
  cairo_set_line_width(cr, GetPenWidth(set.GetThickness()) * _output->scale);
  auto dash = Dashes().find(set.GetLineType());
  if (dash == Dashes().end()) {
    // The context keeps the last dash pattern it was given. Without this reset, a solid line drawn
    // after a dashed one would come out dashed.
    cairo_set_dash(cr, nullptr, 0, 0);
  } else {
    std::vector<double> scaled;
    for (double length : dash->second) scaled.push_back(length * _output->scale);
    cairo_set_dash(cr, scaled.data(), static_cast<int>(scaled.size()), 0);
  }
  cairo_stroke(cr);
}

void QELCairoRender::EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) {
  if (!_output->cr || sheetPoints.empty()) return;
  // After a new path the first cairo_line_to acts as a move_to, so no separate start point is
  // needed.
  cairo_new_path(_output->cr);
  for (const QELMathPoint2D& p : sheetPoints)
    cairo_line_to(_output->cr, p.GetX() * _output->scale, _output->Y(p.GetY(), _height));
  // A filled polyline is always closed, even when closed is 0.
  if (closed || filled) cairo_close_path(_output->cr);
  Finish(filled);
}

void QELCairoRender::EmitArc(const QELRenderArc& arc, int filled) {
  if (!_output->cr) return;
  cairo_t* cr = _output->cr;
  double s = _output->scale;
  cairo_new_path(cr);
  // The matrix maps the unit circle onto the ellipse with axes u and v, with v's y negated for the
  // flipped page. Restoring before Finish strokes keeps the pen width from being distorted by the
  // ellipse.
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_matrix_init(&m, arc.u.GetX() * s, -arc.u.GetY() * s, arc.v.GetX() * s, -arc.v.GetY() * s,
                    arc.centre.GetX() * s, _output->Y(arc.centre.GetY(), _height));
  cairo_transform(cr, &m);
  // A filled partial arc starts at the centre so it fills as a pie slice. A full circle skips
  // this, which avoids adding a radius edge.
  if (filled && arc.end - arc.start < 2 * M_PI - 1e-9) cairo_move_to(cr, 0, 0);
  cairo_arc(cr, 0, 0, 1, arc.start, arc.end);
  if (filled) cairo_close_path(cr);
  cairo_restore(cr);
  Finish(filled);
}

void QELCairoRender::EmitText(const QELRenderText& text) {
  if (!_output->cr || !text.font || text.origins.empty()) return;
  cairo_t* cr = _output->cr;
  const QELFont::Outline& outline = text.font->GetOutline();
  // The text height is a capital height, and emPerCap converts it to the em size cairo expects.
  double size = text.height * outline.emPerCap * _output->scale;
  // The angle is in radians and the slant in degrees.
  double c = std::cos(text.angle), s = std::sin(text.angle), t = std::tan(text.slant * M_PI / 180.0);
  cairo_matrix_t m;
  // The glyph x axis runs along the angle, stretched by widthScale. The up axis is perpendicular
  // and leans forward by tan(slant) per unit of height. The y parts are negated for cairo's
  // downward y.
  cairo_matrix_init(&m, size * text.widthScale * c, -size * text.widthScale * s, size * (s - t * c),
                    size * (c + t * s), 0, 0);
  cairo_set_font_face(cr, FaceOf(text.font));
  cairo_set_font_matrix(cr, &m);
  std::vector<cairo_glyph_t> glyphs;
  // Characters and origins are paired by index. Any extra in the longer list is dropped.
  for (size_t i = 0; i < text.characters.size() && i < text.origins.size(); ++i)
    glyphs.push_back({FT_Get_Char_Index(outline.face, text.characters[i]), text.origins[i].GetX() * _output->scale,
                      _output->Y(text.origins[i].GetY(), _height)});
  SetSource();
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

void QELCairoRender::EmitImage(const QELRenderImage& image) {
  if (!_output->cr) return;
  const QELRenderPixels& px = image.pixels;
  cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px.width, px.height);
  Check(cairo_surface_status(pixels), "QELCairoRender: image of " + std::to_string(px.width) + " x " +
                                          std::to_string(px.height) + " pixels");
  // Cairo requires a flush before its pixel data is written directly, and mark_dirty after.
  cairo_surface_flush(pixels);
  uint32_t ink = 0;
  // Only bitmaps use the current colour, as the ink for their set bits.
  if (px.kind == QELRenderPixels::Bits) {
    int r = 0, g = 0, b = 0, a = 255;
    GetCurrentColour(r, g, b, a);
    ink = Premultiplied(r, g, b, a);
  }
  FillARGB(px, ink, cairo_image_surface_get_data(pixels), cairo_image_surface_get_stride(pixels));
  cairo_surface_mark_dirty(pixels);
  cairo_t* cr = _output->cr;
  double s = _output->scale;
  // Cairo's rows run top down. Row 0 is therefore placed at origin plus height times yStep, and
  // each row steps back along yStep toward the origin, which is the image's bottom-left corner.
  QELMathPoint2D top = image.origin + image.yStep * px.height;
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_matrix_init(&m, image.xStep.GetX() * s, -image.xStep.GetY() * s, -image.yStep.GetX() * s,
                    image.yStep.GetY() * s, top.GetX() * s, _output->Y(top.GetY(), _height));
  cairo_transform(cr, &m);
  cairo_set_source_surface(cr, pixels, 0, 0);
  static const cairo_filter_t filters[] = {CAIRO_FILTER_NEAREST, CAIRO_FILTER_BILINEAR, CAIRO_FILTER_BEST};
  // Filter values out of range are clamped: negative values give nearest, and values above 2 give
  // best.
  cairo_pattern_set_filter(cairo_get_source(cr), filters[std::clamp(px.filter, 0, 2)]);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(pixels);
}

// One path of every triangle, filled once, so that no seam shows where two meet.
void QELCairoRender::EmitTriangles(const std::vector<QELMathPoint2D>& corners) {
  if (!_output->cr || corners.size() < 3) return;
  cairo_t* cr = _output->cr;
  cairo_new_path(cr);
  // Corners are taken in threes. One or two corners left over at the end are ignored.
  for (size_t i = 0; i + 2 < corners.size(); i += 3) {
    cairo_move_to(cr, corners[i].GetX() * _output->scale, _output->Y(corners[i].GetY(), _height));
    for (size_t k = i + 1; k < i + 3; ++k)
      cairo_line_to(cr, corners[k].GetX() * _output->scale, _output->Y(corners[k].GetY(), _height));
    cairo_close_path(cr);
  }
  // Under the winding rule, overlapping triangles wound the same way stay filled where they meet.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Finish(1);
}
