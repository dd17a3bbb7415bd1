// Construction, computation order, lookups, display filter and drawing of the legacy
// annotation representation.
#include "QEL2DAnnotationRep.h"

#include <cmath>
#include <numbers>

#include "QEL2DBagRep.h"
#include "QEL2DLineRep.h"
#include "QEL4x4Matrix.h"
#include "QELDrwEnv.h"
#include "QELDrwIdAnnRepTrace.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwRepAttributes.h"
#include "QELElderDisplayRoutines.h"
#include "QELElderRoutines.h"
#include "QELGraphicPrimitive.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwDimDimension.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELRender.h"
#include "QELTrace.h"

namespace {

// Converts the orientation that PlaceForFeature reads in degrees into radians: 90 degrees gives 90
// / 57.2958 ≈ 1.5708.
constexpr double DegreesPerRadian = 180. / std::numbers::pi;

// The engine's reading of a reference code.
struct DecodedCode {
  // Every field starts at 0 before the engine routine fills it; only subPart and subIndex are read
  // afterwards, by DetectComponent and ApplyFilter.
  int subPart = 0, subIndex = 0, third = 0, colour = 0;
};

DecodedCode Decode(int code) {
  DecodedCode decoded;
  int one = 1, work = 0;
  tcvakg(&one, &one, &code, &decoded.subPart, &decoded.subIndex, &decoded.third, &decoded.colour,
         &work);
  return decoded;
}

// The view holding the object: the first of the object and its fathers that is one.
QELIView_var FindView(QELBaseUnknown* object) {
  // The walk stops at the first object that is a view, at an object without father, or after 1000
  // levels, so a loop among fathers cannot keep it going; an empty var means no view was found.
  QELISpecObject_var current(object);
  for (int depth = 0; current && depth < 1000; ++depth) {
    if (QELIView_var view = QELIView_var(current)) return view;
    current = QELISpecObject_var(current->GetFather(), QELAdopt);
  }
  return {};
}

}  // namespace

QELTrace& QEL2DAnnotationRep::Trace() { return IdAnnRepTrace(); }

QEL2DAnnotationRep::QEL2DAnnotationRep(int entity, int index, int count, int context1, int context2,
                                       VisuContext context) {
  Trace().TraPrint("QEL2DAnnotationRep::QEL2DAnnotationRep");
  StartContext(context);
  v2sco3(&entity, &index, &count, &context1, &context2);
  ComputeVisu();
}

QEL2DAnnotationRep::QEL2DAnnotationRep(const QELModelIdentificator& identificator, int entity,
                                       VisuContext context, const QEL4x4Matrix* placement)
    : QEL2DRep(identificator) {
  Trace().TraPrint("QEL2DAnnotationRep::QEL2DAnnotationRep");
  StartContext(context);
  // Mode 2 goes to the engine with a flag telling whether a placement is given; without one, the
  // twelve values passed stay zero.
  int mode = 2, flag = placement ? 1 : 0;
  double values[12] = {};
  if (placement) placement->GetValues(values);
  tcvco3(&mode, &flag, values);
  // Only a feature with an object is placed; in the Elder context, or with an empty identificator,
  // the engine keeps its own orientation and transformation.
  if (context != ElderVisuContext && !identificator.IsEmpty()) PlaceForFeature(entity);
  MakeCurrent(entity);
  ComputeVisu();
}

QEL2DAnnotationRep::~QEL2DAnnotationRep() = default;

// ReadSettings runs only while _settingsRead is unset; the cached state is reset to -1 and
// cumulated lines follow the DRW4_CUMU environment variable on every start.
void QEL2DAnnotationRep::StartContext(VisuContext context) {
  _context = context;
  if (!_settingsRead) ReadSettings();
  _cachedState = -1;
  _cumulatedLines = IsEnvSet("DRW4_CUMU") ? 1 : 0;
}

// The text of a feature is drawn at its sheet angle whatever the view's rotation, and
// the view's rotation and scale become the engine's output transformation.
void QEL2DAnnotationRep::PlaceForFeature(int entity) {
  // A dimension's value takes precedence over the component when both give an orientation
  // reference.
  QELBaseUnknown* object = GetIdentificator().GetObject();
  _hasFeature = 1;
  QELIDrwDimDimension_var dimension(object);
  QELIDrwDimValue_var value = dimension ? dimension->GetValue() : QELIDrwDimValue_var();
  QELIDrwAnnotationComponent_var component(object);
  if (value)
    _orientationReference = value->GetOrientationReference();
  else if (component)
    _orientationReference = component->GetOrientationReference();

  // Without a view or its make-up, the scale stays 1 and _viewAngle keeps its value.
  double scale = 1.;
  if (QELIView_var view = FindView(object)) {
    QELIDftViewMakeUp* makeUp = nullptr;
    if (SUCCEEDED(QELFindViewMakeUp(view, makeUp)) && makeUp) {
      makeUp->GetAngle(_viewAngle);
      makeUp->GetScale(scale);
      makeUp->Release();
    }
  }
  // With reference 0, the angle comes from the component, else from the value: orientation 1 gives
  // 90 degrees, 2 the value's own angle, anything else 0. Example: orientation 1 in a view turned
  // by 0.5 rad writes 1.5708 - 0.5 = 1.0708 rad.
  if (_orientationReference == 0 && (value || component)) {
    double degrees = 0.;
    if (component)
      degrees = component->GetOrientation();
    else if (value->GetOrientation() == 1)
      degrees = 90.;
    else if (value->GetOrientation() == 2)
      degrees = value->GetAngle();
    WriteTextAngle(entity, degrees / DegreesPerRadian - _viewAngle);
  }
  // The view's rotation scaled by its scale: angle 0 and scale 2 give c = 2, s = 0, so the matrix
  // is twice the identity in its first two rows.
  const double c = std::cos(_viewAngle) * scale, s = std::sin(_viewAngle) * scale;
  double matrix[9] = {c, -s, 0., s, c, 0., 0., 0., 0.};
  double factor = 1., width = 2458.5, height = 1808.;
  int low = -32767, high = 32767, flag1 = 1, flag2 = 0;
  int xMin = low, xMax = high, yMin = low, yMax = high, zMin = low, zMax = high;
  tcvcor(&scale, &factor, matrix, &width, &height, &xMin, &xMax, &yMin, &yMax, &zMin, &zMax, &flag1,
         &flag2);
}

void QEL2DAnnotationRep::WriteTextAngle(int entity, double radians) {
  int header[QELElderTextHeaderWords] = {}, work = 0;
  // The text header of the entity is read first, because the angle is written through it.
  giucnz(&entity, header, &work);
  int frame = 0, a = 0, b = 0, c = 0, d = 0, e = 0;
  tcgmrf(header, &frame, &a, &b, &c, &d, &e, &radians, &work);
}

void QEL2DAnnotationRep::MakeCurrent(int entity) {
  int members = 0, context1 = 0, context2 = 0, category = 0, error = 0;
  v2sco1(&entity, &members, &context1, &context2, &category, &error);
  // The member list is read only when the entity reports members; a count of 0 or less skips the
  // call.
  if (members > 0) {
    std::vector<int> list(static_cast<std::size_t>(members));
    int capacity = members, count = 0;
    v2sco2(&entity, &capacity, list.data(), &count, &error);
  }
  int index = 0, count = 0;
  v2sco3(&entity, &index, &count, &context1, &context2);
  // The engine's category 1 becomes 1, 3 becomes 2, and every other value 0.
  _category = category == 1 ? 1 : category == 3 ? 2 : 0;
}

void QEL2DAnnotationRep::ComputeVisu() {
  Trace().TraPrint("QEL2DAnnotationRep::ComputeVisu");
  // Filter 100 lets ApplyFilter pass every code. InitContext must run before the generators, and
  // Clipping only after all four kinds exist.
  _filter = 100;
  InitContext();
  GenerateCurvesGP();
  GeneratePolygonsGP();
  GenerateContoursGP();
  GenerateTextsGP();
  Clipping();
  v2sco4();
}

void QEL2DAnnotationRep::InitContext() {
  Trace().TraPrint("QEL2DAnnotationRep::InitContext");
  // Cleared so that the first non-empty box sets the bound instead of adding to a stale one.
  _boundInitialised = 0;
  SetGraphicAttributeSet(QELDrwRepresentationSet());
  const int kinds[4] = {TextKind, CurveKind, PolygonKind, ContourKind};
  for (int k = 0; k < 4; ++k) {
    int kind = kinds[k];
    _counts[k] = 0;
    tcvcod(&kind, &_counts[k]);
    // A negative count from the engine is held at 0.
    if (_counts[k] < 0) _counts[k] = 0;
  }
}

void QEL2DAnnotationRep::UpdateBound(const QELMathBox2D& box) {
  if (box.IsEmpty()) return;
  if (!_boundInitialised)
    SetBoundingElement(box);
  else
    AddToBound(box);
  _boundInitialised = 1;
}

void QEL2DAnnotationRep::AddGP(int kind, QELGraphicPrimitive* primitive,
                               QELGraphicAttributeSet* set, int code) {
  // Both pointers are owned from here: a null primitive frees the set and adds nothing, and a
  // missing set is replaced by a default one.
  std::unique_ptr<QELGraphicPrimitive> owned(primitive);
  std::unique_ptr<QELGraphicAttributeSet> ownedSet(set);
  if (!owned) return;
  if (!ownedSet) ownedSet = std::make_unique<QELGraphicAttributeSet>();
  ListOf(kind).push_back({std::move(owned), std::move(ownedSet), code});
}

// Any kind not matched, CurveKind included, maps to the curve list.
const QEL2DAnnotationRep::ItemList& QEL2DAnnotationRep::ListOf(int kind) const {
  switch (kind) {
    case TextKind:
      return _texts;
    case PolygonKind:
      return _polygons;
    case ContourKind:
      return _contours;
    default:
      return _curves;
  }
}

QEL2DAnnotationRep::ItemList& QEL2DAnnotationRep::ListOf(int kind) {
  // Shares the const lookup so that both overloads choose the same list.
  return const_cast<ItemList&>(static_cast<const QEL2DAnnotationRep*>(this)->ListOf(kind));
}

int QEL2DAnnotationRep::GetGPCount(int kind) const { return static_cast<int>(ListOf(kind).size()); }

QELGraphicPrimitive* QEL2DAnnotationRep::GetGP(int kind, int index) const {
  const ItemList& list = ListOf(kind);
  // Indices are 1-based: index 1 is list[0]; 0 or one past the count gives null.
  return index >= 1 && index <= GetGPCount(kind) ? list[index - 1].primitive.get() : nullptr;
}

const QELGraphicAttributeSet* QEL2DAnnotationRep::GetGPAttributes(int kind, int index) const {
  const ItemList& list = ListOf(kind);
  return index >= 1 && index <= GetGPCount(kind) ? list[index - 1].set.get() : nullptr;
}

// _textBlock holds four corners as x, y pairs; the side from corner 3 goes back to corner 0,
// closing the box. The caller owns the returned bag.
QEL2DBagRep* QEL2DAnnotationRep::TextBlocRep() const {
  Trace().TraPrint("QEL2DAnnotationRep::TextBlocRep");
  auto bag = std::make_unique<QEL2DBagRep>();
  for (int side = 0; side < 4; ++side) {
    const int next = (side + 1) % 4;
    const float points[4] = {_textBlock[2 * side], _textBlock[2 * side + 1], _textBlock[2 * next],
                             _textBlock[2 * next + 1]};
    bag->AddChild(new QEL2DLineRep(points));
  }
  return bag.release();
}

QELMathVector2D QEL2DAnnotationRep::GetTextDirection() const {
  Trace().TraPrint("QEL2DAnnotationRep::GetTextDirection");
  // From corner 0 to corner 3 (entries 6 and 7); a null vector is returned as it is, since it
  // cannot be normalised.
  QELMathVector2D direction(_textBlock[6] - _textBlock[0], _textBlock[7] - _textBlock[1]);
  if (!direction.IsNull()) direction.Normalize();
  return direction;
}

const char* QEL2DAnnotationRep::DetectComponent(QELPathElement*, int referenceCode) const {
  Trace().TraPrint("QEL2DAnnotationRep::DetectComponent");
  const DecodedCode code = Decode(referenceCode);
  // Sub-index 1 of the value part is the value itself and 17 a simple text; other sub-indices of
  // that part match nothing.
  if (code.subPart == DimValuePart && code.subIndex == 1) return "QELIDrwDimValue";
  if (code.subPart == DimLinePart && code.subIndex == 0) return "QELIDrwDimDimensionLine";
  if (code.subPart == DimValuePart && code.subIndex == 17) return "QELIDrwSimpleText";
  // The colours read sub-part 3 as the extension line; so does the pick.
  if (code.subPart == ExtensionLinePart) return "QELIDrwDimExtensionLine";
  return nullptr;
}

int QEL2DAnnotationRep::GetGPList(int referenceCode, int& kind,
                                  std::vector<QELGraphicPrimitive*>& list) const {
  Trace().TraPrint("QEL2DAnnotationRep::GetGPList");
  // Only the first kind, in the order curve, text, polygon, contour, that holds the code is
  // appended; kind stays untouched when no kind matches, and the code comes back unchanged either
  // way.
  for (int searched : {CurveKind, TextKind, PolygonKind, ContourKind}) {
    bool found = false;
    for (const Item& item : ListOf(searched))
      if (item.code == referenceCode) list.push_back(item.primitive.get()), found = true;
    if (found) {
      kind = searched;
      break;
    }
  }
  return referenceCode;
}

int QEL2DAnnotationRep::GetReferenceInfo(const QELGraphicPrimitive* primitive, int& kind,
                                         int& index) const {
  Trace().TraPrint("QEL2DAnnotationRep::GetReferenceInfo");
  for (int searched : {CurveKind, TextKind, PolygonKind, ContourKind}) {
    const ItemList& list = ListOf(searched);
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i].primitive.get() == primitive) {
        kind = searched;
        index = static_cast<int>(i) + 1;
        return list[i].code;
      }
  }
  // 0 leaves kind and index as they were.
  return 0;
}

int QEL2DAnnotationRep::ApplyFilter(int referenceCode) const {
  // 200 passes value parts up to sub-index 20, 300 every value part, 400 every other part, and any
  // unknown filter hides everything.
  if (_filter == 100) return 1;
  const DecodedCode code = Decode(referenceCode);
  const bool value = code.subPart == DimValuePart;
  switch (_filter) {
    case 200:
      return value && code.subIndex <= 20;
    case 300:
      return value;
    case 400:
      return !value;
    default:
      return 0;
  }
}

void QEL2DAnnotationRep::DrawShading(QELRender& render, int mode) {
  QELMathBox2D bound;
  const int infinite = GetBoundingElement(bound);
  // With a non-zero mode, AcceptRep's answer is ignored and visibility of the bound decides; with
  // mode 0, AcceptRep alone decides.
  if (mode != 0) {
    render.AcceptRep(*this, GetGraphicAttributeSet(), bound, infinite);
    if (!render.IsVisible(bound, infinite)) return;
  } else if (!render.AcceptRep(*this, GetGraphicAttributeSet(), bound, infinite)) {
    return;
  }
  for (int kind : {TextKind, CurveKind, PolygonKind, ContourKind}) DrawList(render, ListOf(kind));
}

void QEL2DAnnotationRep::DrawList(QELRender& render, const ItemList& list) const {
  // AcceptGPSet is asked first for each item, and the primitive is drawn only when both it and the
  // filter pass.
  for (const Item& item : list)
    if (render.AcceptGPSet(*item.set, item.code) && ApplyFilter(item.code))
      item.primitive->Draw(render);
}
