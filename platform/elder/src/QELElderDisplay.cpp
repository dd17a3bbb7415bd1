// The display side of the Elder annotation engine: the current entity, the display
// lists of its texts and dimensions (or of the display fixture), the output
// transformation, fonts and symbols (QELElderDisplayRoutines.h, QELElderDisplayFixture.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "QELElderDisplayFixture.h"
#include "QELElderDisplayState.h"
#include "QELElderEngineState.h"
#include "QELElderRoutines.h"

using namespace QELElderEngine;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Display state for the whole process. Fixtures stand in for engine entities of the same
// identifier. answers override Decimal's reading of a code. valueAngles override the direction of
// a dimension's value. current and list are the entity made current by v2sco3 and a copy of its
// list, so later changes to the entity show only after it is made current again.
struct Display {
  std::map<int, QELElderDisplayList> fixtures;  // by entity
  std::map<int, QELElderCodeAnswer> answers;    // tcvakg, by code
  std::map<int, double> valueAngles;            // tcgmrf of dimensions, radians
  // Fixture identifiers count up from here and are never handed out twice. Clear does not reset
  // this counter.
  int nextFixture = QELElderDisplayFixture::FirstEntity;
  int current = 0;
  QELElderDisplayList list;  // the current entity's, taken when it was made current
  QELElderOutputTransformation transformation;
  QELElderPlacement placement;
  int visuContext = 0;
};

Display& State() {
  // Allocated once and never freed, so it stays usable during static destruction.
  static Display* display = new Display;  // for the process
  return *display;
}

// A null pointer reads as zero.
int I(const int* p) { return p ? *p : 0; }
double D(const double* p) { return p ? *p : 0.; }

// Cuts or pads a name with spaces to exactly 8 bytes, so "SSS1" becomes "SSS1" followed by four
// spaces.
std::string Padded(const std::string& name) {
  std::string padded = name.substr(0, 8);
  padded.resize(8, ' ');
  return padded;
}

// --- The engine's own lists ---------------------------------------------------------------

// A parameter of the entity (its own first, then its container's standard) as a real or
// a text; the fallback when neither has it.
const Parameter* Find(const Entity& e, const char* code) {
  // A parameter set on the entity itself wins over the container's standard. The result is null
  // when neither has it.
  auto own = e.own.find(code);
  if (own != e.own.end()) return &own->second;
  auto c = Containers().find(e.container);
  if (c == Containers().end()) return nullptr;
  auto p = c->second.parameters.find(code);
  return p == c->second.parameters.end() ? nullptr : &p->second;
}

// Type 8 is read as an 8-byte double, and types 4 and 1 as a 4-byte int. Any other type, a buffer
// under 4 bytes, a type-8 buffer under 8 bytes, and any non-positive or non-finite value all give
// the fallback. For example, the int 5 gives 5.0, and 0 gives the fallback.
double RealParameter(const Entity& e, const char* code, double fallback) {
  const Parameter* p = Find(e, code);
  if (!p || p->bytes.size() < 4) return fallback;
  double value = fallback;
  if (p->type == 8 && p->bytes.size() >= 8) {
    std::memcpy(&value, p->bytes.data(), 8);
  } else if (p->type == 4 || p->type == 1) {
    int v = 0;
    std::memcpy(&v, p->bytes.data(), 4);
    value = v;
  }
  return value > 0. && std::isfinite(value) ? value : fallback;
}

std::string TextParameter(const Entity& e, const char* code, const std::string& fallback) {
  const Parameter* p = Find(e, code);
  // Only types 14, 18 and 26 are read as text. Trailing spaces and zero bytes are trimmed, and an
  // all-blank value gives the fallback.
  if (!p || (p->type != 14 && p->type != 18 && p->type != 26) || p->bytes.empty()) return fallback;
  std::string text(p->bytes.begin(), p->bytes.end());
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  return text.empty() ? fallback : text;
}

// The attributes every text and graphic built by the engine starts from. Fixture lists bring their
// own.
QELElderDisplayAttributes EngineAttributes() { return {0.13, 1, 0, 0, 0, 1}; }

// Corners lower left, lower right, upper right, upper left of a w by t box whose lower
// left corner is at (x, y), turned by angle (radians) round it.
std::array<double, 8> Box(double x, double y, double w, double t, double angle) {
  // A standard rotation of the local corners about (x, y). For w 2, t 1 and angle pi/2 at the
  // origin, the corners are (0,0), (0,2), (-1,2) and (-1,0).
  const double c = std::cos(angle), s = std::sin(angle);
  const double local[8] = {0, 0, w, 0, w, t, 0, t};
  std::array<double, 8> corners{};
  for (int k = 0; k < 4; ++k) {
    corners[2 * k] = x + c * local[2 * k] - s * local[2 * k + 1];
    corners[2 * k + 1] = y + s * local[2 * k] + c * local[2 * k + 1];
  }
  return corners;
}

// Builds one display text per line of the entity, from that line's runs joined together. An entity
// with no lines gives no texts, but still gets a block one line high.
QELElderDisplayList TextList(const Entity& e) {
  QELElderDisplayList list;
  list.category = 1;
  const double h = RealParameter(e, "IAFHAU  ", 3.5);
  const std::string font = Padded(TextParameter(e, "SFONTN  ", "SSS1"));
  const double c = std::cos(e.angle), s = std::sin(e.angle);
  // At least 1, so the block and lineCount stay defined for an empty entity.
  const std::size_t count = std::max<std::size_t>(1, e.lines.size());
  std::size_t longest = 1;
  for (std::size_t k = 0; k < e.lines.size(); ++k) {
    std::string bytes;
    for (const auto& run : e.lines[k]) bytes += run;
    longest = std::max(longest, bytes.size());
    // Line k's lower left corner: lines 1.4 h apart, the first on top; the position
    // tcvcoz gives is its left end at mid-height.
    const double up = 1.4 * h * static_cast<double>(count - 1 - k) + h / 2;
    QELElderDisplayText text;
    text.code = 11700;
    text.attributes = EngineAttributes();
    text.font = font;
    text.bytes = bytes.substr(0, QELElderDisplayTextBytes);
    // The raise goes along the text's normal (-sin, cos), so rotated text stacks correctly.
    text.placement.x = e.x - s * up;
    text.placement.y = e.y + c * up;
    text.placement.height = h;
    // Placement angles are stored in degrees, while the entity's angle is in radians.
    text.placement.angle = e.angle * 180. / Pi;
    list.texts.push_back(text);
  }
  // The block as gygenc gives it, in the text's height.
  list.block = Box(e.x, e.y, 0.8 * h * static_cast<double>(longest),
                   1.4 * h * static_cast<double>(count), e.angle);
  // Holds the number of lines minus one, so one line and no lines both give 0. tcgltl reports it
  // as the count.
  list.lineCount = static_cast<int>(count) - 1;
  return list;
}

// Builds a graphic with a single element of type 1 that holds the given values.
QELElderDisplayGraphic Graphic(int code, std::vector<double> values, std::array<int, 2> visibility,
                               int clippable = 0) {
  QELElderDisplayGraphic g;
  g.code = code;
  g.attributes = EngineAttributes();
  g.clippable = clippable;
  g.visibility = visibility;
  g.elements = {{1, std::move(values)}};
  return g;
}

// The measured points are linePoints (x1, y1, x2, y2). When the points coincide, the direction
// falls back to +x so the normal is still defined.
QELElderDisplayList DimensionList(int identifier, const Entity& e) {
  QELElderDisplayList list;
  list.category = 2;
  const double h = RealParameter(e, "IAFHAU  ", 3.5);
  const auto& p = e.linePoints;
  double ux = p[2] - p[0], uy = p[3] - p[1];
  const double length = std::hypot(ux, uy);
  if (length > 0.) {
    ux /= length, uy /= length;
  } else {
    ux = 1., uy = 0.;
  }
  // The unit normal, turned a quarter turn counter-clockwise from the line's direction.
  const double nx = -uy, ny = ux;
  // The dimension line, 2 h off the measured points.
  const double ax = p[0] + 2 * h * nx, ay = p[1] + 2 * h * ny;
  const double bx = p[2] + 2 * h * nx, by = p[3] + 2 * h * ny;
  list.curves.push_back(Graphic(2001, {ax, ay, bx, by}, {1, 1}, 1));
  // Each extension line runs from h/2 to 2.5 h off its measured point, so it crosses the dimension
  // line at 2 h and passes it by h/2.
  list.curves.push_back(Graphic(
      3100, {p[0] + h / 2 * nx, p[1] + h / 2 * ny, p[0] + 2.5 * h * nx, p[1] + 2.5 * h * ny},
      {1, 1}));
  list.curves.push_back(Graphic(
      3200, {p[2] + h / 2 * nx, p[3] + h / 2 * ny, p[2] + 2.5 * h * nx, p[3] + 2.5 * h * ny},
      {1, 1}));
  // Arrow heads: tip on the line's end, pointing outwards.
  auto arrow = [&](double tx, double ty, double dx, double dy) {
    // The base lies h along d from the tip, that is, towards the other end, and its half-width is
    // h/6. The tip is repeated to close the triangle: four points, eight values.
    const double baseX = tx + h * dx, baseY = ty + h * dy, w = h / 6;
    return std::vector<double>{
        tx, ty, baseX - w * dy, baseY + w * dx, baseX + w * dy, baseY - w * dx, tx, ty};
  };
  const std::vector<double> first = arrow(ax, ay, ux, uy), second = arrow(bx, by, -ux, -uy);
  // Each arrow head is both a polygon, with visibility {1, 0}, and a contour, with visibility {0,
  // 1}.
  list.polygons.push_back(Graphic(2001, first, {1, 0}));
  list.polygons.push_back(Graphic(2001, second, {1, 0}));
  list.contours.push_back(Graphic(2001, first, {0, 1}));
  list.contours.push_back(Graphic(2001, second, {0, 1}));
  // The value, centred on the middle of the dimension line (moved by its offsets).
  char value[64];
  // The value is the measured length to two decimals. Points (0,0) and (30,40) give "50.00".
  std::snprintf(value, sizeof value, "%.2f", length);
  const std::string bytes = value;
  // The same 0.8 h per byte as text blocks, so "50.00" at h 3.5 is 14 wide.
  const double w = 0.8 * h * static_cast<double>(bytes.size());
  // offsets[0] moves the value along the line and offsets[1] across it.
  const double cx = (ax + bx) / 2 + e.offsets[0] * ux + e.offsets[1] * nx;
  const double cy = (ay + by) / 2 + e.offsets[0] * uy + e.offsets[1] * ny;
  auto angle = State().valueAngles.find(identifier);
  // An angle set through SetDimensionValueAngle wins over the line's own direction.
  const double a = angle != State().valueAngles.end() ? angle->second : std::atan2(uy, ux);
  const double tx = std::cos(a), ty = std::sin(a), mx = -ty, my = tx;
  QELElderDisplayText text;
  text.code = 1100;
  text.attributes = EngineAttributes();
  text.font = Padded(TextParameter(e, "SFONTN  ", "SSS1"));
  text.bytes = bytes;
  // The placement is the text's left end, half its width back along the text direction from the
  // centre.
  text.placement.x = cx - w / 2 * tx;
  text.placement.y = cy - w / 2 * ty;
  text.placement.height = h;
  text.placement.angle = a * 180. / Pi;
  list.texts.push_back(text);
  // The block's lower left corner is half a height below the placement, so the block is centred on
  // (cx, cy).
  list.block = Box(cx - w / 2 * tx - h / 2 * mx, cy - w / 2 * ty - h / 2 * my, w, h, a);
  // The value's frame, h/4 round the block: hidden, it only cuts the dimension line.
  const double m = h / 4;
  const std::array<double, 8> frame =
      Box(cx - (w / 2 + m) * tx - (h / 2 + m) * mx, cy - (w / 2 + m) * ty - (h / 2 + m) * my,
          w + 2 * m, h + 2 * m, a);
  QELElderDisplayGraphic framed = Graphic(1100,
                                          {frame[0], frame[1], frame[2], frame[3], frame[4],
                                           frame[5], frame[6], frame[7], frame[0], frame[1]},
                                          {1, 0});
  framed.attributes.hidden = 1;
  list.polygons.push_back(framed);
  // Contour i also gives polygon i its attributes (the representation reads them so):
  // the frame's outline, hidden and not drawn.
  framed.visibility = {0, 0};
  list.contours.push_back(framed);
  list.lineCount = 0;
  return list;
}

// A fixture wins over an engine entity of the same identifier. Only kinds 1 (text) and 2
// (dimension) have lists, and they are built afresh on each call.
bool ListOf(int identifier, QELElderDisplayList& list) {
  auto fixture = State().fixtures.find(identifier);
  if (fixture != State().fixtures.end()) {
    list = fixture->second;
    return true;
  }
  Entity* e = EntityAt(&identifier);
  if (!e || (e->kind != 1 && e->kind != 2)) return false;
  list = e->kind == 1 ? TextList(*e) : DimensionList(identifier, *e);
  return true;
}

// --- Reading the current list -----------------------------------------------------------------

const QELElderDisplayGraphic* GraphicAt(const int* kind, const int* index) {
  const QELElderDisplayList& l = State().list;
  const std::vector<QELElderDisplayGraphic>* graphics = nullptr;
  switch (I(kind)) {
    case 2:
      graphics = &l.curves;
      break;
    case 4:
      graphics = &l.polygons;
      break;
    case 5:
      graphics = &l.contours;
      break;
    default:
      return nullptr;
  }
  int at = I(index);
  if (!State().current || at < 1 || at > static_cast<int>(graphics->size())) return nullptr;
  return &(*graphics)[static_cast<std::size_t>(at - 1)];
}

// The index is 1-based, and the result is null when no entity is current.
const QELElderDisplayText* TextAt(const int* index) {
  const auto& texts = State().list.texts;
  int at = I(index);
  if (!State().current || at < 1 || at > static_cast<int>(texts.size())) return nullptr;
  return &texts[static_cast<std::size_t>(at - 1)];
}

const QELElderDisplayElement* ElementAt(const int* kind, const int* index, const int* element) {
  const QELElderDisplayGraphic* g = GraphicAt(kind, index);
  int at = I(element);
  if (!g || at < 1 || at > static_cast<int>(g->elements.size())) return nullptr;
  return &g->elements[static_cast<std::size_t>(at - 1)];
}

// Splits the absolute code into decimal digits. Below 10000, 1234 gives 1, 2, 3, 4. From 10000 up,
// the digits above 100000 are dropped first, so 123456 gives 2, 34, 5, 6.
QELElderCodeAnswer Decimal(int code) {
  long c = std::labs(static_cast<long>(code));
  QELElderCodeAnswer a;
  if (c < 10000) {
    a.subPart = static_cast<int>(c / 1000), a.subIndex = static_cast<int>(c / 100 % 10);
  } else {
    c %= 100000;
    a.subPart = static_cast<int>(c / 10000), a.subIndex = static_cast<int>(c / 100 % 100);
  }
  a.third = static_cast<int>(c / 10 % 10), a.colour = static_cast<int>(c % 10);
  return a;
}

}  // namespace

// --- Engine hooks ----------------------------------------------------------------------------

void QELElderEngine::SetDimensionValueAngle(int entity, double radians) {
  // Kept by entity identifier and read by DimensionList the next time the dimension's list is
  // built.
  State().valueAngles[entity] = radians;
}

// Drops only the value angle. A fixture with the same identifier stays.
void QELElderEngine::ForgetDisplay(int entity) { State().valueAngles.erase(entity); }

// --- Fixture --------------------------------------------------------------------------------

int QELElderDisplayFixture::Define(const QELElderDisplayList& list) {
  int entity = State().nextFixture++;
  Set(entity, list);
  return entity;
}

void QELElderDisplayFixture::Set(int entity, const QELElderDisplayList& list) {
  // Keeps a copy whose fonts are padded to 8 bytes and whose texts are cut to
  // QELElderDisplayTextBytes. The list's code answers go into the shared table and stay there
  // after Remove.
  QELElderDisplayList& kept = State().fixtures[entity] = list;
  for (auto& text : kept.texts) {
    text.font = Padded(text.font);
    if (text.bytes.size() > static_cast<std::size_t>(QELElderDisplayTextBytes))
      text.bytes.resize(QELElderDisplayTextBytes);
  }
  for (const auto& [code, answer] : list.answers) State().answers[code] = answer;
}

void QELElderDisplayFixture::Remove(int entity) { State().fixtures.erase(entity); }

// Resets everything except nextFixture, so fixture identifiers are not reused after a Clear.
void QELElderDisplayFixture::Clear() {
  Display& d = State();
  d.fixtures.clear();
  d.answers.clear();
  d.valueAngles.clear();
  d.current = 0;
  d.list = {};
  d.transformation = {};
  d.placement = {};
  d.visuContext = 0;
}

bool QELElderDisplayFixture::GetList(int entity, QELElderDisplayList& list) {
  return ListOf(entity, list);
}

void QELElderDisplayFixture::SetCodeAnswer(int code, const QELElderCodeAnswer& answer) {
  State().answers[code] = answer;
}

QELElderCodeAnswer QELElderDisplayFixture::GetCodeAnswer(int code) {
  auto it = State().answers.find(code);
  // A code with no stored answer is decoded by Decimal.
  return it != State().answers.end() ? it->second : Decimal(code);
}

int QELElderDisplayFixture::GetCurrentEntity() { return State().current; }

QELElderOutputTransformation QELElderDisplayFixture::GetOutputTransformation() {
  return State().transformation;
}

QELElderPlacement QELElderDisplayFixture::GetPlacement() { return State().placement; }

// --- Current entity ---------------------------------------------------------------------------

void v2sco1(int* entity, int* memberCount, int* context1, int* context2, int* category,
            int* error) {
  Log("v2sco1", {Num(I(entity))});
  int f = Failing("v2sco1");
  QELElderDisplayList list;
  bool known = !f && entity && ListOf(*entity, list);
  Entity* e = known ? EntityAt(entity) : nullptr;
  if (memberCount) *memberCount = known ? static_cast<int>(list.members.size()) : 0;
  // A context of 0 in the list falls back to the entity's container, or 0 when the identifier is
  // not an engine entity. context2 likewise falls back to the visualisation context.
  if (context1) *context1 = !known ? 0 : list.context[0] ? list.context[0] : (e ? e->container : 0);
  if (context2) *context2 = !known ? 0 : list.context[1] ? list.context[1] : State().visuContext;
  if (category) *category = known ? list.category : 0;
  if (error) *error = f ? f : (known ? 0 : 1);
}

void v2sco2(int* entity, int* capacity, int* members, int* count, int* error) {
  Log("v2sco2", {Num(I(entity)), Num(I(capacity))});
  int f = Failing("v2sco2");
  QELElderDisplayList list;
  bool known = !f && entity && ListOf(*entity, list);
  int given = 0;
  // Writes at most capacity members, and count says how many were written.
  if (known && members)
    for (int member : list.members) {
      if (given >= I(capacity)) break;
      members[given++] = member;
    }
  if (count) *count = given;
  if (error) *error = f ? f : (known ? 0 : 1);
}

// Makes the entity current and snapshots its list. An unknown entity or a failure clears both.
// index, count and the contexts are only logged.
void v2sco3(int* entity, int* index, int* count, int* context1, int* context2) {
  Log("v2sco3", {Num(I(entity)), Num(I(index)), Num(I(count)), Num(I(context1)), Num(I(context2))});
  Display& d = State();
  QELElderDisplayList list;
  bool known = !Failing("v2sco3") && entity && ListOf(*entity, list);
  d.current = known ? *entity : 0;
  d.list = known ? std::move(list) : QELElderDisplayList{};
}

// Clears the current entity, its list, the transformation and the placement. The visualisation
// context is kept.
void v2sco4() {
  Log("v2sco4", {});
  Display& d = State();
  d.current = 0;
  d.list = {};
  d.transformation = {};
  d.placement = {};
}

// --- Placement and output transformation --------------------------------------------------------

void tcvco3(int* mode, int* flag, double values[12]) {
  std::vector<std::string> arguments{Num(I(mode)), Num(I(flag))};
  bool given = I(flag) == 1 && values;
  for (int k = 0; given && k < 12; ++k) arguments.push_back(Num(values[k]));
  Log("tcvco3", std::move(arguments));
  if (Failing("tcvco3")) return;
  QELElderPlacement& p = State().placement;
  // Without flag 1 and values, the twelve values are reset to zero.
  p = QELElderPlacement{I(mode), given ? 1 : 0, {}};
  if (given) std::copy(values, values + 12, p.values.begin());
}

void tcvcor(double* viewScale, double* factor, double matrix[9], double* referenceWidth,
            double* referenceHeight, int* xMin, int* xMax, int* yMin, int* yMax, int* zMin,
            int* zMax, int* flag1, int* flag2) {
  std::vector<std::string> arguments{Num(D(viewScale)), Num(D(factor))};
  for (int k = 0; k < 9; ++k) arguments.push_back(Num(matrix ? matrix[k] : 0.));
  for (double v : {D(referenceWidth), D(referenceHeight)}) arguments.push_back(Num(v));
  for (int v : {I(xMin), I(xMax), I(yMin), I(yMax), I(zMin), I(zMax), I(flag1), I(flag2)})
    arguments.push_back(Num(v));
  Log("tcvcor", std::move(arguments));
  // Without a matrix nothing changes. A null scale or factor defaults to 1, and set lets the
  // default QELDrwPtTransform use this transformation.
  if (Failing("tcvcor") || !matrix) return;
  QELElderOutputTransformation& t = State().transformation;
  t.viewScale = viewScale ? *viewScale : 1.;
  t.factor = factor ? *factor : 1.;
  std::copy(matrix, matrix + 9, t.matrix.begin());
  t.referenceWidth = D(referenceWidth), t.referenceHeight = D(referenceHeight);
  t.ranges = {I(xMin), I(xMax), I(yMin), I(yMax), I(zMin), I(zMax)};
  t.flags = {I(flag1), I(flag2)};
  t.set = 1;
}

// --- Display list
// ---------------------------------------------------------------------------------

void tcvcod(int* kind, int* count) {
  Log("tcvcod", {Num(I(kind))});
  const Display& d = State();
  std::size_t n = 0;
  // Kind 1 counts texts and kinds 2, 4 and 5 count curves, polygons and contours. Any other kind,
  // or no current entity, gives 0.
  if (!Failing("tcvcod") && d.current) switch (I(kind)) {
      case 1:
        n = d.list.texts.size();
        break;
      case 2:
        n = d.list.curves.size();
        break;
      case 4:
        n = d.list.polygons.size();
        break;
      case 5:
        n = d.list.contours.size();
        break;
      default:
        break;
    }
  if (count) *count = static_cast<int>(n);
}

void tcvcoj(int* kind, int* index, int* code) {
  Log("tcvcoj", {Num(I(kind)), Num(I(index))});
  int c = 0;
  if (!Failing("tcvcoj")) {
    if (I(kind) == 1) {
      if (const QELElderDisplayText* t = TextAt(index)) c = t->code;
    } else if (const QELElderDisplayGraphic* g = GraphicAt(kind, index)) {
      c = g->code;
    }
  }
  if (code) *code = c;
}

void tcvcoh(int* kind, int* index, int* count) {
  Log("tcvcoh", {Num(I(kind)), Num(I(index))});
  const QELElderDisplayGraphic* g = Failing("tcvcoh") ? nullptr : GraphicAt(kind, index);
  if (count) *count = g ? static_cast<int>(g->elements.size()) : 0;
}

void tcvcog(int* kind, int* index, int* element, int* type, int* valueCount) {
  Log("tcvcog", {Num(I(kind)), Num(I(index)), Num(I(element))});
  const QELElderDisplayElement* e = Failing("tcvcog") ? nullptr : ElementAt(kind, index, element);
  if (type) *type = e ? e->type : 0;
  if (valueCount) *valueCount = e ? static_cast<int>(e->values.size()) : 0;
}

// count is 0 when values is null, so the caller takes the size from tcvcog first.
void tcvcoi(int* kind, int* index, int* element, int* count, double* values) {
  Log("tcvcoi", {Num(I(kind)), Num(I(index)), Num(I(element))});
  const QELElderDisplayElement* e = Failing("tcvcoi") ? nullptr : ElementAt(kind, index, element);
  bool give = e && values;
  if (give) std::copy(e->values.begin(), e->values.end(), values);
  if (count) *count = give ? static_cast<int>(e->values.size()) : 0;
}

void tcvcoe(int* kind, int* index, int* flag) {
  Log("tcvcoe", {Num(I(kind)), Num(I(index))});
  int f = 0;
  if (!Failing("tcvcoe")) {
    if (I(kind) == 1) {
      if (const QELElderDisplayText* t = TextAt(index)) f = t->clippable;
    } else if (const QELElderDisplayGraphic* g = GraphicAt(kind, index)) {
      f = g->clippable;
    }
  }
  if (flag) *flag = f ? 1 : 0;
}

void tcvcov(int* kind, int* index, int* first, int* second) {
  Log("tcvcov", {Num(I(kind)), Num(I(index))});
  std::array<int, 2> v{0, 0};
  if (!Failing("tcvcov")) {
    if (I(kind) == 1) {
      if (const QELElderDisplayText* t = TextAt(index)) v = t->visibility;
    } else if (const QELElderDisplayGraphic* g = GraphicAt(kind, index)) {
      v = g->visibility;
    }
  }
  if (first) *first = v[0];
  if (second) *second = v[1];
}

// values are valueCount / 2 control points, stored as x, y pairs of one Bezier curve. mode is the
// number of samples per control span, clamped to 1 to 1000. On entry count is the room in points;
// on return it is the number of points needed, and points is filled only if the room was enough.
// For example, 4 controls and mode 10 need 3 * 10 + 1 = 31 points.
void tcvcos(int* valueCount, double* values, int* mode, int* count, double* points, double box[4]) {
  Log("tcvcos", {Num(I(valueCount)), Num(I(mode)), Num(I(count))});
  const int controls = values && !Failing("tcvcos") ? std::max(0, I(valueCount)) / 2 : 0;
  // Fewer than two control points gives a count of 0.
  if (controls < 2 || I(valueCount) > (1 << 24)) {
    if (count) *count = 0;
    return;
  }
  const int samples = std::clamp(I(mode), 1, 1000);
  const int needed = (controls - 1) * samples + 1;
  const int room = I(count);
  if (count) *count = needed;
  if (!points || room < needed) return;
  // De Casteljau at evenly spaced parameters.
  std::vector<double> work(static_cast<std::size_t>(2 * controls));
  double xmin = HUGE_VAL, xmax = -HUGE_VAL, ymin = HUGE_VAL, ymax = -HUGE_VAL;
  for (int k = 0; k < needed; ++k) {
    // needed is at least 2 here, so t runs from 0 to 1 inclusive without dividing by zero.
    const double t = static_cast<double>(k) / (needed - 1);
    // The reduction overwrites work in place, so each sample starts again from the control points.
    std::copy(values, values + 2 * controls, work.begin());
    for (int level = controls - 1; level > 0; --level)
      for (int j = 0; j < level; ++j) {
        work[2 * j] += t * (work[2 * j + 2] - work[2 * j]);
        work[2 * j + 1] += t * (work[2 * j + 3] - work[2 * j + 1]);
      }
    points[2 * k] = work[0], points[2 * k + 1] = work[1];
    xmin = std::min(xmin, work[0]), xmax = std::max(xmax, work[0]);
    ymin = std::min(ymin, work[1]), ymax = std::max(ymax, work[1]);
  }
  // box is ordered xmin, xmax, ymin, ymax.
  if (box) box[0] = xmin, box[1] = xmax, box[2] = ymin, box[3] = ymax;
}

void tcvcob(int* kind, int* index, double* thickness, int* lineType, int* notPickable, int* flagB,
            int* hidden, int* colour) {
  Log("tcvcob", {Num(I(kind)), Num(I(index))});
  const QELElderDisplayAttributes* a = nullptr;
  if (!Failing("tcvcob")) {
    if (I(kind) == 1) {
      if (const QELElderDisplayText* t = TextAt(index)) a = &t->attributes;
    } else if (const QELElderDisplayGraphic* g = GraphicAt(kind, index)) {
      a = &g->attributes;
    }
  }
  // When nothing is found, every output is left as it was.
  if (!a) return;
  if (thickness) *thickness = a->thickness;
  if (lineType) *lineType = a->lineType;
  if (notPickable) *notPickable = a->notPickable;
  if (flagB) *flagB = a->flagB;
  if (hidden) *hidden = a->hidden;
  if (colour) *colour = a->colour;
}

void tcvcof(int* index, char fontName[8], int* length, char* bytes) {
  Log("tcvcof", {Num(I(index))});
  const QELElderDisplayText* t = Failing("tcvcof") ? nullptr : TextAt(index);
  // When no text is found, the font is eight spaces and the length is 0.
  const std::string font = t ? t->font : std::string(8, ' ');
  if (fontName) std::memcpy(fontName, font.data(), 8);
  const std::size_t size = t && bytes ? t->bytes.size() : 0;
  // No terminator is written. The caller takes the length from length.
  if (size) std::memcpy(bytes, t->bytes.data(), size);
  if (length) *length = static_cast<int>(size);
}

void tcvcoz(int* index, double* x, double* y, double* height, int* setting1, int* setting2,
            int* setting3, int* flag, double* angle, double* real1, double* real2, double* real3) {
  Log("tcvcoz", {Num(I(index))});
  const QELElderDisplayText* t = Failing("tcvcoz") ? nullptr : TextAt(index);
  // Every output keeps its old value when no text is found.
  if (!t) return;
  const QELElderTextPlacement& p = t->placement;
  if (x) *x = p.x;
  if (y) *y = p.y;
  if (height) *height = p.height;
  if (setting1) *setting1 = p.settings[0];
  if (setting2) *setting2 = p.settings[1];
  if (setting3) *setting3 = p.settings[2];
  if (flag) *flag = p.flag;
  if (angle) *angle = p.angle;
  if (real1) *real1 = p.reals[0];
  if (real2) *real2 = p.reals[1];
  if (real3) *real3 = p.reals[2];
}

void tcvcop(double corners[8]) {
  Log("tcvcop", {});
  // Writes the current list's block as four corners, eight values.
  if (Failing("tcvcop") || !State().current || !corners) return;
  std::copy(State().list.block.begin(), State().list.block.end(), corners);
}

void tcgltl(int* entity, int* count, int* longest, int* error) {
  Log("tcgltl", {Num(I(entity))});
  int f = Failing("tcgltl");
  QELElderDisplayList list;
  bool known = !f && entity && ListOf(*entity, list);
  std::size_t most = 0;
  // longest is the byte length of the longest text in the list, including a dimension's value.
  for (const auto& t : list.texts) most = std::max(most, t.bytes.size());
  if (count) *count = known ? list.lineCount : 0;
  if (longest) *longest = known ? static_cast<int>(most) : 0;
  if (error) *error = f ? f : (known ? 0 : 1);
}

int GetCurrentAnndVisuContext() {
  Log("GetCurrentAnndVisuContext", {});
  return State().visuContext;
}

void SetCurrentAnndVisuContext(int context) {
  Log("SetCurrentAnndVisuContext", {Num(context)});
  if (!Failing("SetCurrentAnndVisuContext")) State().visuContext = context;
}

// --- Output transformation
// ------------------------------------------------------------------------

QELDrwPtTransform::QELDrwPtTransform() {
  const QELElderOutputTransformation& t = State().transformation;
  // Takes the factor and matrix given to tcvcor, but only once one has been set.
  if (t.set) *this = QELDrwPtTransform(t.factor, t.matrix.data());
}

QELDrwPtTransform::QELDrwPtTransform(double factor, const double matrix[9]) {
  if (!matrix) return;
  // Keeps the first two rows of the 3 by 3 matrix, scaled by factor, as an affine map. The third
  // row is not used, and a null matrix leaves the coefficients as they were.
  for (int k = 0; k < 3; ++k) _a[k] = factor * matrix[k], _a[3 + k] = factor * matrix[3 + k];
}

void QELDrwPtTransform::ApplyToPoint(double& x, double& y) const {
  const double u = _a[0] * x + _a[1] * y + _a[2], v = _a[3] * x + _a[4] * y + _a[5];
  x = u, y = v;
}

void QELDrwPtTransform::ApplyToPoint(float& x, float& y) const {
  double u = x, v = y;
  ApplyToPoint(u, v);
  x = static_cast<float>(u), y = static_cast<float>(v);
}

void QELDrwPtTransform::ApplyToPoint(float xy[2]) const {
  if (xy) ApplyToPoint(xy[0], xy[1]);
}

void QELDrwPtTransform::ApplyToPoint(double xy[2]) const {
  if (xy) ApplyToPoint(xy[0], xy[1]);
}

// Maps the direction vector through the linear part only. If that vector maps to zero, the angle
// is left unchanged.
void QELDrwPtTransform::ApplyToAngle(double& radians) const {
  const double c = std::cos(radians), s = std::sin(radians);
  const double u = _a[0] * c + _a[1] * s, v = _a[3] * c + _a[4] * s;
  if (u != 0. || v != 0.) radians = std::atan2(v, u);
}

void QELDrwPtTransform::ApplyToPolyLine(int pointCount, float* xy) const {
  for (int k = 0; xy && k < pointCount; ++k) ApplyToPoint(xy[2 * k], xy[2 * k + 1]);
}

void QELDrwPtTransform::ApplyToPolyLine(int pointCount, double* xy) const {
  for (int k = 0; xy && k < pointCount; ++k) ApplyToPoint(xy[2 * k], xy[2 * k + 1]);
}

void QELDrwPtTransform::ApplyToCircle(double values[5]) const {
  if (!values) return;
  ApplyToPoint(values[0], values[1]);
  // The radius is scaled by the square root of the absolute determinant, which for unequal scaling
  // is the geometric mean of the two scales.
  values[2] *= GetScale();
  // A mirrored arc runs the other way: it starts where the mapped end is.
  double start = IsMirroring() ? values[4] : values[3];
  ApplyToAngle(start);
  // Keep the arc's span: the end follows the start by as much as before.
  const double span = std::fabs(values[4] - values[3]);
  values[3] = start;
  values[4] = start + span;
}

double QELDrwPtTransform::GetScale() const {
  // The square root of the absolute determinant of the 2 by 2 linear part.
  return std::sqrt(std::fabs(_a[0] * _a[4] - _a[1] * _a[3]));
}

// A negative determinant means the map reverses orientation.
int QELDrwPtTransform::IsMirroring() const { return _a[0] * _a[4] - _a[1] * _a[3] < 0. ? 1 : 0; }

void QELDrwPtTransform::GetCoefficients(double coefficients[6]) const {
  if (coefficients) std::copy(_a, _a + 6, coefficients);
}

// --- Fonts and symbols
// ------------------------------------------------------------------------------

namespace {

std::string FirstWord(const char* name) {
  std::string word;
  // Reads at most 8 bytes, stops at a space or zero byte and upper-cases what it reads, so "sss1
  // x" gives "SSS1".
  for (int k = 0; name && k < 8 && name[k] && name[k] != ' '; ++k)
    word.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(name[k]))));
  return word;
}

// Well-formed UTF-8 (no overlong form, surrogate or code point past U+10FFFF).
bool WellFormed(const unsigned char* s, int n) {
  for (int k = 0; k < n;) {
    unsigned char c = s[k];
    // Continuation bytes, C0, C1 and F5 or above as lead bytes get -1 and are rejected.
    int more = c < 0x80                   ? 0
               : (c >= 0xC2 && c <= 0xDF) ? 1
               : (c >= 0xE0 && c <= 0xEF) ? 2
               : (c >= 0xF0 && c <= 0xF4) ? 3
                                          : -1;
    // k + more is the index of the sequence's last byte, which must lie inside the buffer.
    if (more < 0 || k + more >= n) return false;
    for (int j = 1; j <= more; ++j)
      if ((s[k + j] & 0xC0) != 0x80) return false;
    if (more == 2) {
      // E0 needs at least A0 next, to reject overlong forms, and ED needs less than A0, to exclude
      // surrogates.
      if (c == 0xE0 && s[k + 1] < 0xA0) return false;
      if (c == 0xED && s[k + 1] >= 0xA0) return false;
    }
    if (more == 3) {
      // F0 needs at least 90 next, to reject overlong forms, and F4 needs less than 90, to stay at
      // or below U+10FFFF.
      if (c == 0xF0 && s[k + 1] < 0x90) return false;
      if (c == 0xF4 && s[k + 1] >= 0x90) return false;
    }
    k += more + 1;
  }
  return true;
}

}  // namespace

const char* FindPolice(const char* engineFontName) {
  Log("FindPolice", {Text(engineFontName ? engineFontName : "", 8)});
  static const std::pair<const char*, const char*> Fonts[] = {
      {"SSS1", "SSS1.font"}, {"SSS2", "SSS2.font"},  {"SSS3", "SSS3.font"},
      {"SSS4", "SSS4.font"}, {"SYM1", "SYM1.font"},  {"SYM2", "SYM2.font"},
      {"QVFT", "SYM1.font"}, {"QVIS", "SYM1.font"},  {"QVUS", "SYM2.font"},
      {"MONO", "Monos.pfb"}, {"MONOS", "Monos.pfb"}, {"KORVI", "KORVI Symbols"}};
  // Matches the name's first word exactly against the table. An unknown word, or a failure, gives
  // the default font file.
  const std::string word = Failing("FindPolice") ? std::string() : FirstWord(engineFontName);
  for (const auto& [engine, platform] : Fonts)
    if (word == engine) return platform;
  return "SSS1.font";
}

char32_t QELElderSymbolCharacter(unsigned char byte) {
  switch (byte) {
    case 'a':
      return U'\u2220';
    case 'b':
      return U'\u22A5';
    case 'f':
      return U'\u2225';
    case 'g':
      return U'\u232D';
    case 'h':
      return U'\u2197';
    case 'j':
      return U'\u2316';
    case 'k':
      return U'\u25CE';
    case 'n':
      return U'\u2300';
    case 'o':
      return U'\u00B0';
    case 'p':
      return U'\u00B1';
    case 'q':
      return U'\u2313';
    case 'r':
      return U'\u2312';
    case 's':
      return U'\u25A1';
    case 't':
      return U'\u2330';
    case 0xEF:
      return U'\u25EF';
    case 0xF1:
      return U'\u00D8';
    case 0xF8:
      return U'\u2205';
    // Bytes with no mapping give 0, which SymbolToString replaces.
    default:
      return 0;
  }
}

QELUnicodeString SymbolToString(const char* engineFontName, int length, const char* bytes) {
  const std::string font = engineFontName ? Text(engineFontName, 8) : std::string(8, ' ');
  Log("SymbolToString", {font, Num(length)});
  if (!bytes || length <= 0 || Failing("SymbolToString")) return QELUnicodeString();
  const auto* s = reinterpret_cast<const unsigned char*>(bytes);
  std::u32string characters;
  // Text pads the font name to 8 bytes, so the comparison includes the trailing spaces.
  if (font == "QVFT    " || font == "QVIS    ") {
    for (int k = 0; k < length; ++k) {
      char32_t c = QELElderSymbolCharacter(s[k]);
      // A mapped symbol comes first, then printable ASCII as it is. Any other byte becomes U+FFFD.
      characters.push_back(c ? c : (s[k] >= 0x20 && s[k] <= 0x7E) ? s[k] : U'\uFFFD');
    }
    return QELUnicodeString::FromCodePoints(characters);
  }
  // Well-formed UTF-8 is taken as it is. Otherwise each byte becomes the code point of the same
  // value.
  if (WellFormed(s, length))
    return QELUnicodeString(std::string(bytes, static_cast<std::size_t>(length)));
  for (int k = 0; k < length; ++k) characters.push_back(s[k]);
  return QELUnicodeString::FromCodePoints(characters);
}
