// A user pick: an annotable element with the point picked (in view coordinates, none
// when the pick had no point) and what the pick designates.
#pragma once

#include <memory>

#include "QELAnnAnnotable.h"

class QELMathPoint2D;

class QELAnnSelection : public QELAnnAnnotable {
  QEL_DECLARE_CLASS
 public:
  QELAnnSelection();
  // A null pick gives a selection without pick point.
  QELAnnSelection(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry,
                  const QELMathPoint2D* pick, QELAnnInfo info);
  QELAnnSelection(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                  const QELMathPoint2D* pick, QELAnnInfo info);
  QELAnnSelection(const QELAnnSelection& other);
  QELAnnSelection& operator=(const QELAnnSelection& other);
  ~QELAnnSelection() override;

  // 1 and the pick point copied when point is not null and there is a pick point; 0
  // otherwise.
  int GetPoint(QELMathPoint2D* point) const;
  void GetInfo(QELAnnInfo& info) const { info = _info; }
  QELAnnInfo GetInfo() const { return _info; }
  void SetInfo(QELAnnInfo info) { _info = info; }

 protected:
  std::unique_ptr<QELMathPoint2D> _pick;
  QELAnnInfo _info = QELAnnInfoAuto;

 private:
  void SetPick(const QELMathPoint2D* pick);
};
