// A render that picks: it draws nothing but finds the item nearest a sheet point
// within a tolerance (millimetres) and reports its rep, the bags above it and the
// reference code of its primitive. Items of reps or sets that are not pickable are
// passed over; among equally near items the last drawn (on top) wins.
#pragma once

#include <vector>

#include "QELRender.h"

class QELPickRender : public QELRender {
 public:
  QELPickRender(const QELMathPoint2D& sheetPoint, double tolerance);

  int IsFound() const { return _found ? 1 : 0; }
  // The picked rep (null when nothing was found).
  QEL2DRep* GetPickedRep() const { return _rep; }
  int GetReferenceCode() const { return _code; }
  // The bags from the root down to the picked rep's bag.
  const std::vector<QEL2DRep*>& GetPath() const { return _path; }
  double GetDistance() const { return _distance; }

 protected:
  void EmitPolyline(const std::vector<QELMathPoint2D>& sheetPoints, int closed, int filled) override;
  void EmitArc(const QELRenderArc& arc, int filled) override;
  void EmitText(const QELRenderText& text) override;
  void EmitImage(const QELRenderImage& image) override;

 private:
  int CanPick() const;
  void Offer(double distance);

  QELMathPoint2D _point;
  double _tolerance;
  bool _found = false;
  double _distance = 0.0;
  QEL2DRep* _rep = nullptr;
  int _code = 0;
  std::vector<QEL2DRep*> _path;
};
