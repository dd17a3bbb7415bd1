// The engine's display list turned into primitives: curves, polygons, contours and
// texts of the current entity, in the representation's frame.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "ComputeArcBoundingBox.h"
#include "QEL2DAnnotationRep.h"
#include "QEL2DArcCircleGP.h"
#include "QEL2DGeometricTextGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolygonGP.h"
#include "QEL2DPolylineGP.h"
#include "QELElderDisplayRoutines.h"
#include "QELFont.h"
#include "QELMathBox2D.h"
#include "QELTrace.h"

namespace {

constexpr double Pi = std::numbers::pi;
// Engine element types; type 4 is a curve the engine samples into points.
constexpr int PolylineType = 1, ArcType = 2, SampledType = 4;
// More values than any engine element holds: a larger count is a broken list.
constexpr int MaxValues = 1 << 20;

// Reads x,y pairs; a trailing odd float is ignored.
QELMathBox2D BoxOf(const std::vector<float>& xy) {
  QELMathBox2D box;
  for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
    box.AddInside(QELMathPoint2D(xy[i], xy[i + 1]));
  return box;
}

// An empty bounding box gives a default box instead of reading its parameters.
QELMathBox2D ToBox(const QEL2DBoundingBox& box) {
  if (box.IsEmpty()) return {};
  float xmin, xmax, ymin, ymax;
  box.GetParameters(xmin, xmax, ymin, ymax);
  return QELMathBox2D(QELMathPoint2D(xmin, ymin), QELMathPoint2D(xmax, ymax));
}

// A circle arc of the engine in the representation's frame, its end past its start.
struct FrameArc {
  // Centre, radius and start and end angles, in radians.
  double cx, cy, radius, start, end;
};

// Rejects fewer than five values, non-finite values and a negative radius. After the transform
// only the centre and radius are checked for finiteness.
bool TransformArc(const std::vector<double>& values, FrameArc& arc) {
  if (values.size() < 5) return false;
  double v[5] = {values[0], values[1], values[2], values[3], values[4]};
  for (double x : v)
    if (!std::isfinite(x)) return false;
  if (v[2] < 0.) return false;
  QEL2DAnnotationRep::UnwrapArc(v);
  QELDrwPtTransform().ApplyToCircle(v);
  QEL2DAnnotationRep::UnwrapArc(v);
  arc = {v[0], v[1], v[2], v[3], v[4]};
  return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

QELMathBox2D ArcBox(const FrameArc& arc) {
  return ToBox(ComputeArcBoundingBox(static_cast<float>(arc.cx), static_cast<float>(arc.cy),
                                     static_cast<float>(arc.radius), static_cast<float>(arc.start),
                                     static_cast<float>(arc.end)));
}

// fill is 1 for polygon arcs and 0 for curve and contour arcs.
QEL2DArcCircleGP* MakeArc(const FrameArc& arc, int fill, int option) {
  return new QEL2DArcCircleGP(QELMathPoint2D(arc.cx, arc.cy), arc.radius, arc.start, arc.end, fill,
                              option);
}

// The polyline's points transformed, as floats; empty for fewer than two points.
std::vector<float> TransformedPoints(const std::vector<double>& values) {
  // Values are narrowed to float before the transform; a trailing odd value is dropped.
  const int count = static_cast<int>(values.size() / 2);
  if (count < 2) return {};
  std::vector<float> xy(values.begin(), values.begin() + 2 * count);
  QELDrwPtTransform().ApplyToPolyLine(count, xy.data());
  return xy;
}

}  // namespace

// Starting values that tcvcoz reads and overwrites. One instance serves all texts in a
// GenerateTextsGP call, so what the engine writes for one text is the starting value for the next.
struct QEL2DAnnotationRep::TextSettings {
  double height = 10.;
  int settings[3] = {1, 3, 0};
  int flag = 0;
  double reals[3] = {1. / 7., 1., 0.};
};

// For example, start 3 and end 1 give ceil(2/2π)=1, so end becomes 1+2π≈7.28; start 0 and end -7
// add two turns, giving about 5.57. An end at or past the start is kept.
void QEL2DAnnotationRep::UnwrapArc(double values[5]) {
  // Counter-clockwise from start: an end given below the start lies one turn further.
  if (values[4] < values[3]) values[4] += 2. * Pi * std::ceil((values[3] - values[4]) / (2. * Pi));
}

// Expands a polyline into separate segments, one per consecutive point pair, with each inner point
// repeated. For example, points P0 P1 P2 give P0P1 P1P2: 8 floats and pointCount 4 = 2·3−2. Null
// input or fewer than two points gives an empty vector with pointCount 0.
std::vector<float> QEL2DAnnotationRep::GetPolyLineData(int valueCount, const double* values,
                                                       int& pointCount) {
  pointCount = 0;
  const int points = values && valueCount > 0 ? valueCount / 2 : 0;
  if (points < 2) return {};
  std::vector<float> segments;
  segments.reserve(4 * static_cast<std::size_t>(points - 1));
  for (int i = 0; i + 1 < points; ++i)
    for (int k = 0; k < 4; ++k) segments.push_back(static_cast<float>(values[2 * i + k]));
  pointCount = 2 * points - 2;
  return segments;
}

// Reference code that AddGP stores with each primitive of the entity.
int QEL2DAnnotationRep::EntityCode(int kind, int index) const {
  int code = 0;
  tcvcoj(&kind, &index, &code);
  return code;
}

// A negative count reported by the engine is read as no elements.
int QEL2DAnnotationRep::ElementCount(int kind, int index) const {
  int count = 0;
  tcvcoh(&kind, &index, &count);
  return count < 0 ? 0 : count;
}

// tcvcog first gives the type and value count. A count outside 1..MaxValues returns a default
// Element. tcvcoi then fills the buffer, and the buffer is cut to the written count clamped into
// 0..valueCount, so an overlong report can never grow it.
QEL2DAnnotationRep::Element QEL2DAnnotationRep::ReadElement(int kind, int index,
                                                            int element) const {
  Element read;
  int valueCount = 0;
  tcvcog(&kind, &index, &element, &read.type, &valueCount);
  if (valueCount <= 0 || valueCount > MaxValues) return {};
  read.values.assign(static_cast<std::size_t>(valueCount), 0.);
  int written = 0;
  tcvcoi(&kind, &index, &element, &written, read.values.data());
  read.values.resize(static_cast<std::size_t>(std::clamp(written, 0, valueCount)));
  return read;
}

// Draws only the curves that tcvcoe does not flag as clippable.
void QEL2DAnnotationRep::GenerateCurvesGP() {
  Trace().TraPrint("QEL2DAnnotationRep::GenerateCurvesGP");
  for (int i = 1; i <= _counts[1]; ++i) {
    int kind = CurveKind, clippable = 0;
    tcvcoe(&kind, &i, &clippable);
    if (clippable) continue;  // drawn by the clipping, cut by the polygons
    const int code = EntityCode(CurveKind, i), elements = ElementCount(CurveKind, i);
    for (int e = 1; e <= elements; ++e) AddCurveElement(i, code, ReadElement(CurveKind, i, e));
  }
}

// Polylines become segment lines, arcs become arc primitives, and sampled curves become one
// polyline. Any other type adds nothing, and the bound grows only after a primitive is added.
void QEL2DAnnotationRep::AddCurveElement(int index, int code, const Element& element) {
  QELGraphicPrimitive* primitive = nullptr;
  QELMathBox2D box;
  try {
    if (element.type == PolylineType) {
      int pointCount = 0;
      std::vector<float> xy = GetPolyLineData(static_cast<int>(element.values.size()),
                                              element.values.data(), pointCount);
      if (pointCount == 0) return;
      // Transforms the expanded segment points, 2n−2 of them for n points.
      QELDrwPtTransform().ApplyToPolyLine(pointCount, xy.data());
      primitive = new QEL2DLineGP(xy.data(), pointCount, 1, 0);
      box = BoxOf(xy);
    } else if (element.type == ArcType) {
      FrameArc arc;
      if (!TransformArc(element.values, arc)) return;
      primitive = MakeArc(arc, 0, 0);
      box = ArcBox(arc);
    } else if (element.type == SampledType) {
      std::vector<float> xy = SampledPoints(element);
      // Fewer than two points (four floats) draw nothing.
      if (xy.size() < 4) return;
      primitive = new QEL2DPolylineGP(xy.data(), static_cast<int>(xy.size() / 2), 1);
      box = BoxOf(xy);
    }
  } catch (const std::invalid_argument&) {
    return;  // values that are no numbers draw nothing
  }
  if (!primitive) return;
  AddGP(CurveKind, primitive, GetGraphicAttributes(CurveKind, index), code);
  UpdateBound(box);
}

// Calls tcvcos twice with mode 5. With a null output it reports the point count; given a buffer of
// that many points, room must come back unchanged, or nothing is drawn. Points are transformed as
// doubles, then narrowed.
std::vector<float> QEL2DAnnotationRep::SampledPoints(const Element& element) {
  int valueCount = static_cast<int>(element.values.size()), mode = 5, count = 0;
  double box[4] = {};
  std::vector<double> values = element.values;
  tcvcos(&valueCount, values.data(), &mode, &count, nullptr, box);
  if (count < 2 || count > MaxValues) return {};
  std::vector<double> points(2 * static_cast<std::size_t>(count));
  int room = count;
  tcvcos(&valueCount, values.data(), &mode, &room, points.data(), box);
  if (room != count) return {};
  QELDrwPtTransform().ApplyToPolyLine(count, points.data());
  return std::vector<float>(points.begin(), points.end());
}

// Only polygon entities whose asPolygon flag is exactly 1 are drawn.
void QEL2DAnnotationRep::GeneratePolygonsGP() {
  Trace().TraPrint("QEL2DAnnotationRep::GeneratePolygonsGP");
  for (int i = 1; i <= _counts[2]; ++i) {
    int kind = PolygonKind, asPolygon = 0, asContour = 0;
    tcvcov(&kind, &i, &asPolygon, &asContour);
    if (asPolygon != 1) continue;
    const int code = EntityCode(PolygonKind, i), elements = ElementCount(PolygonKind, i);
    for (int e = 1; e <= elements; ++e) AddPolygonElement(i, code, ReadElement(PolygonKind, i, e));
  }
}

// Attributes are read with ContourKind for this polygon index, and a hidden set stops the element
// before any primitive is built. The unique_ptr frees the set on every early return. A polyline
// needs at least three points (six floats).
void QEL2DAnnotationRep::AddPolygonElement(int index, int code, const Element& element) {
  std::unique_ptr<QELGraphicAttributeSet> set(GetGraphicAttributes(ContourKind, index));
  if (set->IsHidden()) return;
  QELGraphicPrimitive* primitive = nullptr;
  try {
    if (element.type == PolylineType) {
      std::vector<float> xy = TransformedPoints(element.values);
      if (xy.size() < 6) return;
      primitive = new QEL2DPolygonGP(xy.data(), static_cast<int>(xy.size() / 2), 1);
    } else if (element.type == ArcType) {
      FrameArc arc;
      if (!TransformArc(element.values, arc)) return;
      primitive = MakeArc(arc, 1, 0);
    }
  } catch (const std::invalid_argument&) {
    return;
  }
  // Polygons fill what the curves bound: they add nothing to the box.
  if (primitive) AddGP(PolygonKind, primitive, set.release(), code);
}

// Only contour entities whose asContour flag is exactly 1 are drawn.
void QEL2DAnnotationRep::GenerateContoursGP() {
  Trace().TraPrint("QEL2DAnnotationRep::GenerateContoursGP");
  for (int i = 1; i <= _counts[3]; ++i) {
    int kind = ContourKind, asPolygon = 0, asContour = 0;
    tcvcov(&kind, &i, &asPolygon, &asContour);
    if (asContour != 1) continue;
    const int code = EntityCode(ContourKind, i), elements = ElementCount(ContourKind, i);
    for (int e = 1; e <= elements; ++e) AddContourElement(i, code, ReadElement(ContourKind, i, e));
  }
}

// A polyline is split into single segments, each with its own attribute set; for example, three
// points give windows at floats 0..3 and 2..5, which is two lines. An arc gives one primitive.
void QEL2DAnnotationRep::AddContourElement(int index, int code, const Element& element) {
  if (element.type == PolylineType) {
    std::vector<float> xy = TransformedPoints(element.values);
    for (std::size_t p = 0; p + 3 < xy.size(); p += 2) {
      std::vector<float> segment(xy.begin() + p, xy.begin() + p + 4);
      AddContourPrimitive(
          index, code, [&] { return new QEL2DLineGP(segment.data(), 2, 1, 0); }, BoxOf(segment));
    }
  } else if (element.type == ArcType) {
    FrameArc arc;
    if (TransformArc(element.values, arc))
      AddContourPrimitive(
          index, code, [&] { return MakeArc(arc, 0, 0); }, ArcBox(arc));
  }
}

// make runs only after the hidden check, so a hidden contour builds no primitive. If make throws
// invalid_argument, the set is freed and the bound is left unchanged.
template <class Make>
void QEL2DAnnotationRep::AddContourPrimitive(int index, int code, Make make,
                                             const QELMathBox2D& box) {
  std::unique_ptr<QELGraphicAttributeSet> set(GetGraphicAttributes(ContourKind, index));
  if (set->IsHidden()) return;
  QELGraphicPrimitive* primitive = nullptr;
  try {
    primitive = make();
  } catch (const std::invalid_argument&) {
    return;
  }
  AddGP(ContourKind, primitive, set.release(), code);
  UpdateBound(box);
}

// nonEmpty counts the texts with characters seen so far, and RefreshTextBlock grows the bound only
// once it is positive.
void QEL2DAnnotationRep::GenerateTextsGP() {
  Trace().TraPrint("QEL2DAnnotationRep::GenerateTextsGP");
  TextSettings settings;
  int nonEmpty = 0;
  for (int j = 1; j <= _counts[0]; ++j) AddText(j, settings, nonEmpty);
}

namespace {

// Eight-character names padded with spaces, compared with the 8-byte names the engine returns.
const std::string SymbolFont = "QVFT    ", SymbolFontIS = "QVIS    ", UnicodeSymbols = "QVUS    ";
constexpr char AllAround = static_cast<char>(0xEF);

}  // namespace

// fontName is taken by value because it may be switched. bytes is changed in place when '@' in the
// UnicodeSymbols font becomes the AllAround byte. Symbol fonts, and any text in the elder visu
// context, go through SymbolToString; the rest are taken as plain bytes.
QELUnicodeString QEL2DAnnotationRep::TextString(std::string fontName, std::vector<char>& bytes,
                                                int length) const {
  // One-character symbols the engine keeps in other fonts are shown by the symbol font.
  if (length == 1 && _context == ElderVisuContext && bytes[0] == AllAround) fontName = SymbolFont;
  if (length == 1 && bytes[0] == '@' && fontName == UnicodeSymbols) {
    bytes[0] = AllAround;
    fontName = SymbolFont;
  }
  const bool symbols =
      fontName == SymbolFont || fontName == SymbolFontIS || _context == ElderVisuContext;
  return symbols ? SymbolToString(fontName.c_str(), length, bytes.data())
                 : QELUnicodeString(std::string(bytes.data(), length));
}

// The name is filled with spaces so a shorter engine name stays padded to eight bytes. The length
// is clamped to the buffer size. The font is chosen from the engine's name before TextString can
// switch it.
void QEL2DAnnotationRep::AddText(int index, TextSettings& t, int& nonEmpty) {
  char name[8];
  std::fill(std::begin(name), std::end(name), ' ');
  std::vector<char> bytes(QELElderDisplayTextBytes);
  int length = 0;
  tcvcof(&index, name, &length, bytes.data());
  length = std::clamp(length, 0, QELElderDisplayTextBytes);
  if (length > 0) ++nonEmpty;
  std::string fontName(name, 8);
  QELFont* font = ChooseFont(fontName.c_str());
  const QELUnicodeString text = TextString(fontName, bytes, length);
  double x = 0., y = 0., angle = 0.;
  tcvcoz(&index, &x, &y, &t.height, &t.settings[0], &t.settings[1], &t.settings[2], &t.flag, &angle,
         &t.reals[0], &t.reals[1], &t.reals[2]);
  QELDrwPtTransform transform;
  transform.ApplyToPoint(x, y);
  double radians = angle * Pi / 180.;
  transform.ApplyToAngle(radians);
  const double degrees = radians * 180. / Pi;
  // The engine places a text by its baseline's middle height: move it to the baseline.
  const double a = (degrees - t.reals[2]) * Pi / 180. + Pi / 2.;
  x -= t.height / 2. * std::cos(a);
  y -= t.height / 2. * std::sin(a);
  try {
    // A flag of 1 is passed as 0 and any other flag as it is; the height and the reals are
    // narrowed to float.
    auto* primitive = new QEL2DGeometricTextGP(
        QELMathPoint2D(x, y), text, static_cast<float>(t.height), t.settings[0], t.settings[1],
        t.settings[2], font, t.flag == 1 ? 0 : t.flag, static_cast<float>(degrees),
        static_cast<float>(t.reals[0]), static_cast<float>(t.reals[1]),
        static_cast<float>(t.reals[2]));
    AddGP(TextKind, primitive, GetGraphicAttributes(TextKind, index), EntityCode(TextKind, index));
  } catch (const std::invalid_argument&) {
    // settings the platform cannot show (a negative height, a code out of range)
  }
  // Runs for every text, even when its primitive could not be built.
  RefreshTextBlock(nonEmpty);
}

// tcvcop gives four corners, which are transformed in place. A non-finite corner leaves the
// previous _textBlock and the bound untouched.
void QEL2DAnnotationRep::RefreshTextBlock(int nonEmpty) {
  double corners[8] = {};
  tcvcop(corners);
  QELDrwPtTransform().ApplyToPolyLine(4, corners);
  QELMathBox2D box;
  for (int k = 0; k < 4; ++k) {
    if (!std::isfinite(corners[2 * k]) || !std::isfinite(corners[2 * k + 1])) return;
    box.AddInside(QELMathPoint2D(corners[2 * k], corners[2 * k + 1]));
  }
  for (int k = 0; k < 8; ++k) _textBlock[k] = static_cast<float>(corners[k]);
  if (nonEmpty > 0) UpdateBound(box);
}

// FindPolice maps the engine's font name to the name that sGetFont looks up.
QELFont* QEL2DAnnotationRep::ChooseFont(const char* engineFontName) {
  return QELFont::sGetFont(FindPolice(engineFontName));
}
