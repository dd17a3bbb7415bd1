// The characteristic wire of a face seen in a section view: the element the user sees
// there is not the face but the edge where the section plane cuts it. The wire cuts the
// face with the plane of the annotable's cutting profile, chooses one of the cut edges
// (by the pick, or by the index an annotation parent stored), unfolds it with the
// section, and extracts the edge's geometry through the edge wire.
#pragma once

#include "QELAnnWire.h"
#include "QELTopologyHandles.h"

class QELAnnSection : public QELAnnWire {
 public:
  QELAnnSection();
  QELAnnSection(const QELMathPlane& viewPlane, const QELAnnAnnotable* annotable);
  QELAnnSection(const QELAnnSection& other) = default;
  QELAnnSection& operator=(const QELAnnSection& other) = default;
  ~QELAnnSection() override;

  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity) override;
  // The section extraction proper. The record's CurveParameter receives the 1-based index
  // of the chosen edge when it was chosen among several by a user selection. Every
  // failure (no face, no cut, no edge, an index that names no edge) is reported and
  // leaves the three outputs as they were.
  void Extract(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity, QELCell_var& cell);
  // The annotable's stored viewing.
  QELAnnViewing GetOrientation() const override;
  // One entry: what Extract gives, with index 1 and distance 0.
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance) override;
  // Type 2 (not determined), surface kind 0.
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surface) const override;
};
