// The projector: turns an annotable element that stands for a 3D cell into the
// geometry a dimension measures in a view. It has the characteristic wire of the cell
// extract the element the selection aims at (an axis, a silhouette, a circle, the edge
// itself), or the section edge when the annotable carries a cutting profile, records
// the choice in an associativity record and projects the result onto the view plane.
// It also lists the candidate elements of a face, and builds the wire of a face as
// seen in a view.
#pragma once

#include "QELAnn3DGeometry.h"
#include "QELIProduct.h"
#include "QELIView.h"
#include "QELMathPlane.h"
#include "QELTopologyHandles.h"

class QELAnnAnnotable;
class QELAnnAssociativity;
class QELAnn2DGeometry;
class QELAnnWire;
class QELMathTransformation;

class QELAnnOperator3D2D {
 public:
  // The annotable is not owned and must outlive the projector.
  QELAnnOperator3D2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  QELAnnOperator3D2D(const QELAnnOperator3D2D& other) = default;
  QELAnnOperator3D2D& operator=(const QELAnnOperator3D2D& other) = default;
  virtual ~QELAnnOperator3D2D();

  void GetPlane(QELMathPlane& plane) const { plane = _viewPlane; }
  // The projector keeps no measured value.
  double GetValue() const { return 0.0; }

  // The characteristic element of the annotable into geometry (empty when the cell has
  // no wire), the choice into associativity; cell receives the cell it was taken from.
  void View(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity);
  void View(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity, QELCell_var& cell);
  // The geometry of the last View seen in the view plane; geometry is left untouched
  // when that was empty.
  void Project(QELAnn2DGeometry& geometry) const;
  // The candidate elements of the annotable in the view: geometries and records are
  // filled from index 0 (at least three entries each); count at most 3; index the
  // 1-based position of the element an extraction takes (0 when not listed); distance
  // from the pick to it in the view. count 0 when the annotable is not seen so that it
  // offers any.
  void ListGeometry(int& count, QELAnn3DGeometry* geometries, QELAnnAssociativity* records,
                    int& index, double& distance);

  // A new wire for the annotable (the section wire when it has a cutting profile), or
  // null; the caller deletes it.
  QELAnnWire* CreateWire() const;
  // A new wire of a face as seen in view, given the transformation (may be null) and the
  // product; null for an empty view and for anything but a face of revolution (cylinder,
  // cone, sphere, torus, other revolution). The caller deletes it.
  QELAnnWire* CreateWire2D(const QELIView_var& view, QELMathTransformation* transformation,
                           const QELIProduct_var& product) const;

 protected:
  void Projection(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity);
  void Projection(QELAnn3DGeometry& geometry, QELAnnAssociativity& associativity,
                  QELCell_var& cell);

 private:
  // The annotable's selected object seen as a cell.
  QELCell_var SelectedCell() const;
  // Whether the annotable, seen in the view plane, offers elements to list.
  bool IsListable() const;

  QELAnnAnnotable* _annotable = nullptr;
  QELMathPlane _viewPlane;
  QELAnn3DGeometry _lastGeometry;
};
