// The leader of a text, balloon or welding symbol: a polyline from the annotation's
// attachment point to the pointed-at location, ended there by an arrow or another symbol,
// and, when the leader leaves the annotation along a stub, the stub's segment. Bags of
// texts and welding symbols hold it as a child; markup arrows draw one directly.
#pragma once

#include "QEL2DCustomRep.h"
#include "QELListPtr.h"
#include "QELRawColl.h"

class QELLineicGraphicAttribut;
class QELMathPoint2D;
class QELMathVector2D;
class QELMetaClass;

class QELDrwLeaderRep : public QEL2DCustomRep {
 public:
  // The leader through the points (the first is the tip, the last the end at the
  // annotation), attached at the attachment point. Symbol types 14 to 17 (and -1, which
  // stands for 14) end it with an arrow of that size and half opening (degrees) along its
  // last segment; other types with that symbol. A leader without points draws nothing.
  QELDrwLeaderRep(const QELListPtr<QELMathPoint2D>& points, const QELMathPoint2D& attachment,
                  int symbolType, float symbolSize, float symbolAngle);
  // The same, attached to the anchor point of the annotation's box (boxPoints, two or four
  // points, low corner first) that GetNearestAnchorPoint chooses for the frame type, the
  // standard flag, the anchor index and the stubs (lengths along directions); a stub
  // longer than the length tolerance is drawn too. Drawn in the line style of the
  // attribute when one is given.
  QELDrwLeaderRep(const QELListPtr<QELMathPoint2D>& boxPoints, int frameType, int standard,
                  const QELListPtr<QELMathPoint2D>& points, int symbolType, int anchorIndex,
                  const QELRawColldouble& lengths, const QELListPtr<QELMathVector2D>& directions,
                  const QELLineicGraphicAttribut* attribut, float symbolSize, float symbolAngle);
  ~QELDrwLeaderRep() override;

  static QELMetaClass* MetaObject();
  static const char* ClassName();
  QELMetaClass* GetMetaObject() const;

 private:
  void CreateGP(const QELListPtr<QELMathPoint2D>& points, const QELMathPoint2D& attachment,
                int symbolType, float symbolSize, float symbolAngle);
  void CreateEndSymbol(const QELMathPoint2D& tip, const QELMathPoint2D& before, int symbolType,
                       float symbolSize, float symbolAngle);
  void CreateStd(const QELMathPoint2D& from, const QELMathPoint2D& to);
  void SetGraphicAttribut(const QELLineicGraphicAttribut& attribut);
};
