// The characteristic wire of an edge: the edge itself as analysed 3D geometry (a
// segment, a circle or arc, an ellipse, a free curve). It never chooses among
// elements, so it leaves the associativity record and the distance alone.
#pragma once

#include "QELAnnWire.h"

class QELAnnCircle;
class QELAnnLine;

class QELAnnWEdge : public QELAnnWire {
 public:
  using QELAnnWire::QELAnnWire;
  QELAnnWEdge() = default;
  QELAnnWEdge(const QELAnnWEdge&) = default;
  QELAnnWEdge& operator=(const QELAnnWEdge&) = default;
  ~QELAnnWEdge() override;

  // Only for an annotable on an edge; an empty geometry for an edge of no known kind.
  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& record) override;
  // Always 1.
  QELAnnViewing GetOrientation() const override;
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // 3D, no surface (0).
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;

 private:
  // The segment between the edge's extremities (those of its canonical line when the
  // modeler fails).
  void ExtractLine(QELAnnLine& line) const;
  // The arc the edge covers (the full canonical circle when its recognition fails).
  void ExtractCircle(QELAnnCircle& circle) const;
};
