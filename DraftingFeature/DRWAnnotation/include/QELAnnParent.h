// A parent element of an existing annotation, with the associativity record that tells
// which element of it the annotation holds on to. A parent on a generated item is
// always analysed as a 2D element.
#pragma once

#include "QELAnnAnnotable.h"
#include "QELAnnAssociativity.h"

class QELAnnParent : public QELAnnAnnotable {
  QEL_DECLARE_CLASS
 public:
  QELAnnParent();
  QELAnnParent(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry,
               const QELAnnAssociativity& associativity);
  QELAnnParent(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
               const QELAnnAssociativity& associativity);
  QELAnnParent(const QELAnnParent& other) = default;
  QELAnnParent& operator=(const QELAnnParent& other) = default;
  ~QELAnnParent() override;

  void GetAssociativity(QELAnnAssociativity& associativity) const {
    associativity = _associativity;
  }

 private:
  QELAnnAssociativity _associativity;
};
