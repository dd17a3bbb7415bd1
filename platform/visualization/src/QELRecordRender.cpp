/*
 * Writes each primitive as one text line, tagged POLY, ARC, TEXT, IMAGE or AREA, with numbers
 * rounded to three decimals. Each line ends with the current attribute words and reference code,
 * so the output can be compared with a stored reference file. The Emit methods take geometry
 * already in sheet coordinates, as QELRender passes it, and only format it.
 */
#include "QELRecordRender.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "QELFont.h"
#include "QELUnicodeString.h"

std::string QELRecordRender::Round(double value) {
  // Rounds to three decimals. A value such as -0.0004 rounds to -0, which is turned into 0 so that
  // no "-0" is printed.
  double rounded = std::round(value * 1000.0) / 1000.0;
  if (rounded == 0.0) rounded = 0.0;
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", rounded);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  return out;
}

void QELRecordRender::EndLine() {
  char words[40];
  std::snprintf(words, sizeof words, "%08X %08X", GetCurrentSet().GetWord1(), GetCurrentSet().GetWord2());
  _out << " | " << words << " ref " << GetCurrentReferenceCode() << '\n';
}

void QELRecordRender::EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) {
  // Filled takes precedence over closed when both are set.
  _out << "POLY " << (filled ? "filled" : closed ? "closed" : "open") << ' ' << sheetPoints.size() << ':';
  for (const QELMathPoint2D& p : sheetPoints) Point(p);
  EndLine();
}

void QELRecordRender::EmitArc(const QELRenderArc& arc, int filled) {
  _out << "ARC" << (filled ? " filled" : "") << " c";
  Point(arc.centre);
  // The arc's start and end angles are written as given, without conversion to degrees.
  _out << " u " << Round(arc.u.GetX()) << ' ' << Round(arc.u.GetY()) << " v " << Round(arc.v.GetX()) << ' '
       << Round(arc.v.GetY()) << " t " << Round(arc.start) << ' ' << Round(arc.end);
  EndLine();
}

void QELRecordRender::EmitText(const QELRenderText& text) {
  // The text angle is written in degrees, converted from radians.
  _out << "TEXT \"" << QELUnicodeString::FromCodePoints(text.characters).ConvertToChar() << "\" "
       << (text.font ? text.font->GetName() : "-") << " h " << Round(text.height) << " a "
       << Round(text.angle * 180.0 / 3.14159265358979323846) << " ws " << Round(text.widthScale) << " sl "
       << Round(text.slant) << " at";
  for (const QELMathPoint2D& p : text.origins) Point(p);
  EndLine();
}

// The pixels appear as a checksum (32-bit FNV-1a of their bytes), so that a reference
// file notices a pixel that moved without holding the image.
void QELRecordRender::EmitImage(const QELRenderImage& image) {
  const QELRenderPixels& pixels = image.pixels;
  // The table is indexed by kind: 1 is bits, 3 is rgb and 4 is rgba.
  static const char* const kinds[] = {"", "bits", "", "rgb", "rgba"};
  uint32_t sum = 2166136261u;
  for (size_t k = 0; k < pixels.GetByteCount(); ++k) sum = (sum ^ pixels.data[k]) * 16777619u;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%08X", sum);
  _out << "IMAGE " << kinds[pixels.kind] << ' ' << pixels.width << 'x' << pixels.height << " at";
  Point(image.origin);
  _out << " step " << Round(image.xStep.GetX()) << ' ' << Round(image.xStep.GetY()) << ' ' << Round(image.yStep.GetX())
       << ' ' << Round(image.yStep.GetY()) << " px " << hex;
  if (pixels.kind == QELRenderPixels::RGBA && !pixels.useAlpha) _out << " opaque";
  if (pixels.filter) _out << " filter " << pixels.filter;
  EndLine();
}

void QELRecordRender::EmitTriangles(const std::vector<QELMathPoint2D>& corners) {
  // Writes all the triangles on one line rather than one polyline each. The count printed is
  // corners.size() / 3.
  _out << "AREA " << corners.size() / 3 << ':';
  for (const QELMathPoint2D& p : corners) Point(p);
  EndLine();
}
