/*
 * Builds and updates the 2D display of a rich drafting text. BuildRep reads the text's position,
 * anchor, wrapping, parameters and view angle and scale into a TextSettings, passes them with the
 * text groups to a QELDrwCpxText2DBagRep, then adds leader reps for the element's leaders.
 * ModifyRep handles a QELDrwTextModify by replacing the bag's placement and rebuilding its leaders
 * in place; every other notification goes to the base class. DecodeGraphic accepts a pick only
 * when it lands on the laid-out characters. BuildTextBag sets _frameType from the global frame,
 * and BuildLeaders first reads it and then replaces it with the leaders' signed form.
 */
#include "QELDrwComplexTextVisu.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "QEL2DViewer.h"
#include "QEL3x3Matrix.h"
#include "QELColorMap.h"
#include "QELDrwAnnotationVisuSupport.h"
#include "QELDrwComplexTextRep.h"
#include "QELDrwCpxText2DBagRep.h"
#include "QELDrwEnv.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwTextGroup.h"
#include "QELDrwTextNotifications.h"
#include "QELFrmLayout.h"
#include "QELIDftElementWithLeader.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrwEltInView.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwPrivateText.h"
#include "QELIDrwText.h"
#include "QELILineicGraphicProperties.h"
#include "QELLineicGraphicAttribut.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathTransformation2D.h"
#include "QELMathVector2D.h"
#include "QELPathElement.h"
#include "QELPickPath.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "TIE_QELI2DGeoVisu.h"

// Registers the class as a DataExtension of DrwText under QELExtIVisu and exposes it through the
// QELI2DGeoVisu interface.
QEL_IMPLEMENT_CLASS(QELDrwComplexTextVisu, QELExtIVisu, DataExtension, "DraftingFeature", "DrwText")
QEL_TIE(QELI2DGeoVisu, QELDrwComplexTextVisu, 6);

namespace {

// A single trace object, created on first use and shared by every method in this file.
QELTrace& Trace() {
  static QELTrace trace("IDANNVISU", "[IDANNVISU] ", "STDERR", 1024);
  return trace;
}

// The colour-map entry of the default colour, which white stands for.
constexpr int kDefaultColorEntry = 253;

// What the text bag is built from, read from the text.
struct TextSettings {
  // 0 means no wrapping; a mode of 1 or 2 read from the text is kept, and any other mode is stored
  // as 0.
  int wrapMode = 0;
  // Stored as an absolute value and read only when wrapping is on, so it stays 0 otherwise.
  double wrapWidth = 0.;
  double x = 0., y = 0.;
  int anchor = 1;
  double orientation = 0.;  // radians
  int orientationReference = 0;
  // autoFlip defaults to 1, and parameters 5 and 6 stay 0 unless DRW4_TEXT is set.
  int subTextFrame = 0, autoFlip = 1, globalParameter5 = 0, globalParameter6 = 0;
  double charSpacing = 0., lineSpacing = 0., slant = 0.;
  // These defaults apply when the element has no parent view or make-up: no turn and scale 1.
  double viewAngle = 0., viewScale = 1.;
};

// If the width read fails, wrapWidth stays 0 even with wrapping on. For example, mode 2 with a
// width of -40 gives wrapMode 2 and wrapWidth 40.
void ReadWrapping(QELIDrwText* text, TextSettings& s) {
  int mode = 0;
  text->GetWrappingMode(mode);
  double width = 0.;
  s.wrapMode = (mode == 1 || mode == 2) ? mode : 0;
  if (s.wrapMode && text->GetWrappingWidth(width) == S_OK) s.wrapWidth = std::fabs(width);
}

// Text parameters by index: 0 is the sub-text frame, 1 auto flip, 2 line spacing, 3 slant, 4
// character spacing; 5 and 6 are read only behind the switch.
void ReadParameters(QELIDrwText* text, TextSettings& s) {
  text->GetTextParameter(0, s.subTextFrame);
  text->GetTextParameter(1, s.autoFlip);
  // The line placement and mirroring codes are an experiment kept behind its switch.
  if (IsEnvSet("DRW4_TEXT")) {
    text->GetTextParameter(5, s.globalParameter5);
    text->GetTextParameter(6, s.globalParameter6);
  }
  text->GetTextParameter(4, s.charSpacing);
  text->GetTextParameter(2, s.lineSpacing);
  text->GetTextParameter(3, s.slant);
}

// Each of the view's angle and scale is kept only when its read succeeds. The early return happens
// before a make-up is held, so only a found make-up is released.
void ReadView(QELBaseUnknown* object, TextSettings& s) {
  QELIDrwEltInView_var inView(object);
  QELIView_var view = inView ? inView->GetParentView() : QELIView_var();
  QELIDftViewMakeUp* makeUp = nullptr;
  if (!view || FAILED(QELFindViewMakeUp(view, makeUp)) || !makeUp) return;
  double read = 0.;
  if (SUCCEEDED(makeUp->GetAngle(read))) s.viewAngle = read;
  if (SUCCEEDED(makeUp->GetScale(read))) s.viewScale = read;
  makeUp->Release();
}

TextSettings ReadSettings(QELIDrwText* text) {
  TextSettings s;
  ReadWrapping(text, s);
  text->GetPosition(s.x, s.y);
  text->GetAnchorPos(s.anchor);
  // The text stores degrees and the bag takes radians; for example, 90 becomes about 1.5708.
  s.orientation = text->GetOrientation() * QELDegreeToRadian;
  s.orientationReference = text->GetOrientationReference();
  ReadParameters(text, s);
  ReadView(text->GetImpl(), s);
  return s;
}

// The bag's placement as a 2D transformation; the identity without one.
QELMathTransformation2D TransformationOf(const QEL3x3Matrix* m) {
  if (!m) return {};
  // Coefficients (1,3) and (2,3) form the translation; the bottom row is not read.
  return {m->GetCoef(1, 1), m->GetCoef(1, 2), m->GetCoef(2, 1), m->GetCoef(2, 2),
          QELMathVector2D(m->GetCoef(1, 3), m->GetCoef(2, 3))};
}

// From the sheet back into the text's own frame; a placement that cannot be undone (no
// extent) leaves the points as they are rather than failing the display.
QELMathTransformation2D InverseOf(const QEL3x3Matrix* m) {
  try {
    return TransformationOf(m).Inverse();
  } catch (const std::domain_error&) {
    return {};
  }
}

// M with its translation replaced by t, times N on the right.
QEL3x3Matrix* MovedMatrix(const QEL3x3Matrix& m, const QELMathVector2D& t, const QEL3x3Matrix& n) {
  // The matrix is copied into floats with 0-based indices, while GetCoef is 1-based.
  float a[3][3];
  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) a[r - 1][c - 1] = m.GetCoef(r, c);
  a[0][2] = static_cast<float>(t.GetX());
  a[1][2] = static_cast<float>(t.GetY());
  // The product is stored column by column because the matrix is rebuilt from three columns, the
  // same way SetPlacement builds one. With n the identity, the result is m with its translation
  // replaced by t.
  float columns[3][3];
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r) {
      float sum = 0.f;
      for (int k = 0; k < 3; ++k) sum += a[r][k] * n.GetCoef(k + 1, c + 1);
      columns[c][r] = sum;
    }
  // The caller owns the new matrix and releases it after handing it to the bag.
  return new QEL3x3Matrix(columns[0], columns[1], columns[2]);
}

// Sets the flag for the scope's lifetime and clears it on every way out of BuildRep, early returns
// included. Copying is deleted so only one scope ever clears the flag.
struct BuildingScope {
  explicit BuildingScope(bool& flag) : _flag(flag) { _flag = true; }
  ~BuildingScope() { _flag = false; }
  BuildingScope(const BuildingScope&) = delete;
  BuildingScope& operator=(const BuildingScope&) = delete;
  bool& _flag;
};

// Deletes each item the list points to but leaves the slots in place; the indices are 1-based.
template <class T>
void FreeItems(QELListPtr<T>& list) {
  for (int i = 1; i <= list.Size(); ++i) delete list[i];
}

}  // namespace

// Works out the standard code once and caches it in _standard: 1 for ANSI, 2 for JIS, 0 for any
// other name. A negative _standard marks it as not yet read.
int QELDrwComplexTextVisu::GetStandardCode() {
  if (_standard < 0) {
    const QELUnicodeString name = DRW_GET_STANDARD(QELBaseUnknown_var(GetImpl()));
    _standard = name == QELUnicodeString("ANSI") ? 1 : name == QELUnicodeString("JIS") ? 2 : 0;
  }
  return _standard;
}

// Builds a line style from the element's lineic properties. An element without them gets a
// default-constructed attribute. The caller owns the result.
std::unique_ptr<QELLineicGraphicAttribut> QELDrwComplexTextVisu::MakeLineicAttribut(
    QELBaseUnknown* element) {
  auto attribut = std::make_unique<QELLineicGraphicAttribut>();
  QELILineicGraphicProperties_var properties(element);
  if (!properties) return attribut;
  int red = 0, green = 0, blue = 0, lineType = 1, thickness = 1, pickMode = 1;
  properties->GetColor(red, green, blue);
  properties->GetLineType(lineType);
  properties->GetThickness(thickness);
  properties->GetPickMode(pickMode);
  // Pure white is replaced by the current viewer's colour-map entry kDefaultColorEntry. With no
  // current viewer, the colour stays white.
  if (red == 255 && green == 255 && blue == 255)
    if (QEL2DViewer* viewer = QELFrmLayout::GetCurrentLayout()->GetCurrentViewer())
      viewer->GetColorMap().GetColor(kDefaultColorEntry, red, green, blue);
  attribut->SetColor(red, green, blue);
  attribut->SetLineType(lineType);
  attribut->SetThickness(thickness);
  attribut->SetPickMode(pickMode);
  return attribut;
}

QEL2DRep* QELDrwComplexTextVisu::BuildRep() {
  Trace().TraPrint("QELDrwComplexTextVisu::BuildRep");
  // Reading a leader's anchor asks the text for its rep: while the rep is being built
  // there is none yet, rather than a second build without end.
  if (_building) return nullptr;
  BuildingScope building(_building);
  // A filtered-out element gets an empty plain bag, and an element that is not a private text gets
  // an empty text bag.
  if (QELDrwAnnotationVisuSupport::IsFilteredOut(GetImpl())) return new QEL2DBagRep;
  if (!QELIDrwPrivateText_var(GetImpl())) return new QELDrwCpxText2DBagRep;
  // BuildTextBag returns null when there are no groups or no text interface; BuildRep then returns
  // null as well.
  QELDrwCpxText2DBagRep* bag = BuildTextBag();
  if (bag) BuildLeaders(*bag);
  return bag;
}

QELDrwCpxText2DBagRep* QELDrwComplexTextVisu::BuildTextBag() {
  QELIDrwPrivateText_var privateText(GetImpl());
  QELListPtrQELDrwTextGroup* groups = nullptr;
  privateText->GetListOfGroup(groups);
  QELIDrwText_var text(GetImpl());
  // Both a null group list and an empty one give no bag.
  if (!groups || groups->Size() == 0 || !text) return nullptr;
  const TextSettings s = ReadSettings(text);

  int frameType = 0;
  std::unique_ptr<QELLineicGraphicAttribut> frameAttribut;
  // With no global frame, the frame type stays 0 and there is no frame attribute.
  if (QELIDrwAnnFrame_var frame = text->GetGlobalframe()) {
    frame->GetFrameType(frameType);
    frameAttribut = MakeLineicAttribut(frame);
  }
  // Position, wrap width, spacings and slant are narrowed to float; the angles and the view scale
  // stay double.
  auto* bag = new QELDrwCpxText2DBagRep(
      groups, static_cast<float>(s.x), static_cast<float>(s.y), GetHeaderGroup(), s.wrapMode,
      static_cast<float>(s.wrapWidth), static_cast<QELDrwFrameType>(frameType), s.orientation,
      s.viewAngle, s.orientationReference, static_cast<QELDrwAnchorPoint>(s.anchor),
      frameAttribut.get(), s.subTextFrame, s.autoFlip, static_cast<float>(s.charSpacing),
      static_cast<float>(s.lineSpacing), static_cast<float>(s.slant), s.globalParameter5,
      s.globalParameter6, s.viewScale);
  // Saved for BuildLeaders, which needs the raw frame type to choose the attachment candidates.
  _frameType = frameType;
  return bag;
}

// The frame type the leaders get: its size, negative when a framed text's leaders follow
// the standard. A text that does not say is taken to follow it, as the flag's default is.
int QELDrwComplexTextVisu::LeaderFrameType() {
  const int frameType = std::abs(_frameType);
  bool standard = true;
  if (QELIDftElementWithLeader_var published(GetImpl()); published)
    published->GetLeaderStandard(standard);
  // For example, _frameType 3 with the standard flag true gives -3, and with it false gives 3; a
  // frame type of 0 stays 0 either way.
  return standard && frameType != 0 ? -frameType : frameType;
}

// Removes up to count leader children, gathers attachment candidates from the text box, then
// creates a leader rep for each leader that can be fetched. Leaders whose fetch fails are skipped.
void QELDrwComplexTextVisu::BuildLeaders(QELDrwCpxText2DBagRep& bag) {
  QELIDrwEltWithLeader_var withLeaders(GetImpl());
  const int count = withLeaders ? withLeaders->GetNbLeaders() : 0;
  if (count <= 0) return;
  bag.RemoveLeaders(count);
  QELListPtr<QELMathPoint2D>* candidates = nullptr;
  // Called with the frame type before it is replaced below. A nonzero type gives the four box
  // corners; zero gives line pairs chosen by the standard code.
  bag.GetPointsForLeader(_frameType, GetStandardCode(), candidates);
  // From here on _frameType holds the leaders' signed form, and a later call through ModifyRep
  // starts from this value.
  _frameType = LeaderFrameType();
  QELRawColldouble reals;
  QELListPtr<QELMathVector2D> directions;
  withLeaders->GetAnchorLeaderDirections(reals, directions);
  // Leader points are brought through the inverse of the bag's placement into the text box's
  // frame. For example, a bag translated by (100, 50) maps (110, 60) to (10, 10).
  const QELMathTransformation2D inverse = InverseOf(bag.GetMatrix());
  for (int i = 1; i <= count; ++i) {
    QELIDrwLeader_var leader;
    if (FAILED(withLeaders->GetLeader(leader, i)) || !leader) continue;
    QELListPtr<QELMathPoint2D> points = leader->GetPoints();
    for (int k = 1; k <= points.Size(); ++k)
      if (points[k]) *points[k] = inverse * *points[k];
    std::unique_ptr<QELLineicGraphicAttribut> attribut = MakeLineicAttribut(leader);
    // A null candidate list is passed on as an empty one, and the anchor point index is passed as
    // an absolute value.
    bag.CreateLeader(candidates ? *candidates : QELListPtr<QELMathPoint2D>(), _frameType,
                     GetStandardCode(), points, leader->GetSymbolType(),
                     std::abs(leader->GetAnchorPoint()), reals, directions, attribut.get());
    // The leader rep copies these points into its polyline, so they are freed after each leader.
    FreeItems(points);
  }
  // The candidate points, their list and the direction vectors are owned here and freed once all
  // leaders are built.
  if (candidates) FreeItems(*candidates);
  delete candidates;
  FreeItems(directions);
}

int QELDrwComplexTextVisu::ModifyRep(QELNotification* notification) {
  Trace().TraPrint("QELDrwComplexTextVisu::ModifyRep");
  auto* move = dynamic_cast<QELDrwTextModify*>(notification);
  if (!move) return QELExtIVisu::ModifyRep(notification);
  auto* bag = dynamic_cast<QELDrwCpxText2DBagRep*>(GiveRep());
  // Only a laid-out text can be moved in place: anything else is built again.
  if (!bag || !move->GetMatrix()) return QELExtIVisu::ModifyRep(notification);
  // With an existing placement, the new matrix keeps its linear part, takes the anchor translation
  // as its translation, and is multiplied by the move matrix on the right. Without a placement, a
  // clone of the move matrix is used.
  QEL3x3Matrix* moved = nullptr;
  if (const QEL3x3Matrix* m = bag->GetMatrix()) {
    QELMathVector2D anchor;
    bag->GetAnchorTranslation(anchor);
    moved = MovedMatrix(*m, anchor, *move->GetMatrix());
  } else {
    moved = move->GetMatrix()->Clone();
  }
  bag->SetMatrix(moved);
  moved->Release();
  // Leaders are rebuilt because their points are mapped through the inverse of the new placement.
  BuildLeaders(*bag);
  return 1;
}

HRESULT QELDrwComplexTextVisu::DecodeGraphic(QELPickPath* pickPath, QELPathElement* pathElement) {
  Trace().TraPrint("QELDrwComplexTextVisu::DecodeGraphic");
  if (!pickPath || pickPath->GetCurrentSubElement() != 0)
    return QELExtIVisu::DecodeGraphic(pickPath, pathElement);
  const QELRepList& reps = pickPath->GetReps();
  // Reads the rep just after the cursor in the pick path; an index out of range gives no rep.
  const int below = pickPath->GetCursor() + 1;
  QEL2DRep* picked = below >= 0 && below < static_cast<int>(reps.size())
                         ? reps[static_cast<size_t>(below)]
                         : nullptr;
  // A hit on the characters decodes as usual.
  if (dynamic_cast<QELDrwComplexTextRep*>(picked))
    return QELExtIVisu::DecodeGraphic(pickPath, pathElement);
  // A frame or a leader: a rich text is picked on its characters only.
  while (pathElement && pathElement->GetSize() > 0) pathElement->RemoveLeafElement();
  // Otherwise the path has been emptied leaf by leaf, and E_FAIL reports that the pick does not
  // select this text.
  return E_FAIL;
}
