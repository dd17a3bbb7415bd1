/*
 * Draws one leader as graphic primitives: a polyline from the attachment point through the
 * leader's points to the tip, an end symbol at the tip, and a stub line when the stub start lies
 * away from the attachment. The second constructor first finds the attachment and stub start with
 * GetNearestAnchorPoint from the text box candidates, and applies the line style at the end. Each
 * primitive's points also widen the rep's bound.
 */
#include "QELDrwLeaderRep.h"

#include <vector>

#include "QEL2DArrowSymbolGP.h"
#include "QEL2DLineGP.h"
#include "QEL2DPolylineGP.h"
#include "QEL2DSymbolGP.h"
#include "QELDrwIdAnnRepTrace.h"
#include "QELDrwLeaderAnchorPoints.h"
#include "QELDrwRepPrimitives.h"
#include "QELDrwTolerance.h"
#include "QELMathConstants.h"
#include "QELMathPoint2D.h"
#include "QELMathVector2D.h"
#include "QELMetaClass.h"

namespace {

// Symbol codes 14 to 17 are drawn as arrows oriented by the last segment, and -1 stands for 14;
// all other codes are drawn as plain symbols.
constexpr int kOpenArrow = 14, kLastArrow = 17;

// The points as the primitives take them: x, y in turn.
std::vector<float> Coordinates(const std::vector<QELMathPoint2D>& points) {
  std::vector<float> xy;
  for (const QELMathPoint2D& p : points) {
    xy.push_back(static_cast<float>(p.GetX()));
    xy.push_back(static_cast<float>(p.GetY()));
  }
  return xy;
}

}  // namespace

// The class description is created on the first call and the same one is returned afterwards.
QELMetaClass* QELDrwLeaderRep::MetaObject() {
  static QELMetaClass* meta = QELMetaClass::CreateClass(
      "QELDrwLeaderRep", nullptr, QELClassKind::Implementation, "QELNull", "DraftingFeature");
  return meta;
}

const char* QELDrwLeaderRep::ClassName() { return MetaObject()->IsA(); }

QELMetaClass* QELDrwLeaderRep::GetMetaObject() const { return MetaObject(); }

QELDrwLeaderRep::QELDrwLeaderRep(const QELListPtr<QELMathPoint2D>& points,
                                 const QELMathPoint2D& attachment, int symbolType, float symbolSize,
                                 float symbolAngle) {
  IdAnnRepTrace().TraPrint(">>>QELDrwLeaderRep::QELDrwLeaderRep()\n");
  CreateGP(points, attachment, symbolType, symbolSize, symbolAngle);
}

QELDrwLeaderRep::QELDrwLeaderRep(const QELListPtr<QELMathPoint2D>& boxPoints, int frameType,
                                 int standard, const QELListPtr<QELMathPoint2D>& points,
                                 int symbolType, int anchorIndex, const QELRawColldouble& lengths,
                                 const QELListPtr<QELMathVector2D>& directions,
                                 const QELLineicGraphicAttribut* attribut, float symbolSize,
                                 float symbolAngle) {
  IdAnnRepTrace().TraPrint(">>>QELDrwLeaderRep::QELDrwLeaderRep() bis\n");
  // Without points there is no end at the annotation to attach.
  const int n = points.Size();
  if (n < 1 || !points[n]) return;
  QELMathPoint2D attachment(0., 0.), stubStart(0., 0.);
  // Chooses the attachment and stub start for the point nearest the annotation, from the
  // candidates, frame type, anchor index, directions, lengths and standard.
  GetNearestAnchorPoint(boxPoints, frameType, *points[n], attachment, stubStart, anchorIndex,
                        &directions, &lengths, standard);
  CreateGP(points, attachment, symbolType, symbolSize, symbolAngle);
  // A stub is drawn only when it is longer than the drawing length tolerance.
  if (attachment.DistanceTo(stubStart) > GetDrwTolerance(DRW_TOL_LENGTH))
    CreateStd(attachment, stubStart);
  // The style is applied after every primitive has been added.
  if (attribut) SetGraphicAttribut(*attribut);
}

QELDrwLeaderRep::~QELDrwLeaderRep() {
  IdAnnRepTrace().TraPrint(">>>QELDrwLeaderRep::~QELDrwLeaderRep()\n");
}

// The polyline runs from the attachment point back through the leader's points to the
// first one, the tip, where the end symbol sits.
void QELDrwLeaderRep::CreateGP(const QELListPtr<QELMathPoint2D>& points,
                               const QELMathPoint2D& attachment, int symbolType, float symbolSize,
                               float symbolAngle) {
  // Starts at the attachment, then adds the points from last to first, skipping null entries. For
  // example, p1, p2, p3 give attachment, p3, p2, p1, with p1 as the tip.
  std::vector<QELMathPoint2D> line{attachment};
  for (int i = points.Size(); i >= 1; --i)
    if (points[i]) line.push_back(*points[i]);
  // A leader without points has no tip, and no segment to orient an arrow by.
  if (line.size() < 2) return;
  const std::vector<float> xy = Coordinates(line);
  QELDrwAddGP<QEL2DPolylineGP>(*this, QELDrwDefaultPrimitiveSet(), xy.data(),
                               static_cast<int>(line.size()), 1);
  // The symbol is oriented from the second-to-last vertex toward the tip.
  CreateEndSymbol(line.back(), line[line.size() - 2], symbolType, symbolSize, symbolAngle);
  // Each vertex widens the bound, so the bound covers the polyline but not the symbol's extent.
  for (const QELMathPoint2D& p : line)
    QELDrwAddBound(*this, p.GetX(), p.GetX(), p.GetY(), p.GetY());
}

// A tip that coincides with the point before it gives an arrow no direction: it is not
// drawn.
void QELDrwLeaderRep::CreateEndSymbol(const QELMathPoint2D& tip, const QELMathPoint2D& before,
                                      int symbolType, float symbolSize, float symbolAngle) {
  const int type = symbolType == -1 ? kOpenArrow : symbolType;
  if (type >= kOpenArrow && type <= kLastArrow) {
    // The direction is tip minus before, and the opening angle is turned from degrees to radians.
    QELDrwAddGP<QEL2DArrowSymbolGP>(*this, QELDrwDefaultPrimitiveSet(), tip, tip - before,
                                    static_cast<double>(symbolSize),
                                    symbolAngle * QELDegreeToRadian, type, 1);
    return;
  }
  QELDrwAddGP<QEL2DSymbolGP>(*this, QELDrwDefaultPrimitiveSet(), tip,
                             static_cast<double>(symbolSize), type, 1);
}

void QELDrwLeaderRep::CreateStd(const QELMathPoint2D& from, const QELMathPoint2D& to) {
  const std::vector<float> xy = Coordinates({from, to});
  QELDrwAddGP<QEL2DLineGP>(*this, QELDrwDefaultPrimitiveSet(), xy.data(), 2, 1, 0);
  QELDrwAddBound(*this, from.GetX(), to.GetX(), from.GetY(), to.GetY());
}

void QELDrwLeaderRep::SetGraphicAttribut(const QELLineicGraphicAttribut& attribut) {
  QELDrwApplyLineicStyle(*this, attribut);
}
