// The expert of distance and length dimensions: the length of one element, or the
// distance between two, measured along the view's axes, along the elements, along a
// given direction or in true length; two concentric circles are measured radially.
#pragma once

#include "QELAnnExpert.h"

class QELAnnCircle2D;

class QELAnnExpDimDistance : public QELAnnExpert {
 public:
  // A LENGTH with one annotable, a DISTANCE otherwise.
  QELAnnExpDimDistance(const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, const QELMathPoint2D* point,
                       QELDimPositioningMode mode);
  QELAnnExpDimDistance(const QELMathPlane& viewPlane, int& nbAnnotables,
                       QELAnnAnnotable** annotables, double positioningValue,
                       QELDimPositioningDomain domain, QELDimPositioningMode mode);
  ~QELAnnExpDimDistance() override;

 protected:
  HRESULT ComputeDimension() override;

 private:
  // Directions of the dimension line (W), of the extension lines the elements suggest
  // (N) and of those drawn (L); unit and oriented.
  struct Frame {
    Pair W, N, L;
  };

  HRESULT ComputeConcentric(const QELAnnCircle2D& first, const QELAnnCircle2D& second);
  HRESULT PositionOnRadius(const Pair& L, const Pair (&anchors)[2], Pair& position);
  HRESULT RadialDirection(const QELAnnCircle2D& first, const QELAnnCircle2D& second,
                          Pair& direction) const;
  // From the elements' picks, or from their associativity records.
  HRESULT GetFrame(bool fromRecords, Frame& frame) const;
  Pair ElementsNormal(bool fromRecords) const;
  bool GetCarPoint(int i, bool fromRecords, double* point) const;
  // A circle or an ellipse that the user picked as a whole.
  bool IsPickedAsWhole(int i) const;
  HRESULT GetAnchors(const Pair& L, Pair (&anchors)[2]);
  HRESULT GetAnchor(int i, const Pair& L, double* points);
  // The geometry that places the dimension line: its index, or -1 for a refused mode.
  int PositioningIndex() const;
  HRESULT Position(const Frame& frame, Pair (&anchors)[2], Pair& position);
  // The anchors on lines that run along the extension lines, taken nearest the
  // position.
  void ReAnchorAlong(const Pair& L, const Pair& position, Pair (&anchors)[2]);
  HRESULT PlaceLines(const Frame& frame, const Pair (&anchors)[2], const Pair& position);
  void SuppressExtLines();
  QELDrwDimType Type() const { return description.GetMode(); }
};
