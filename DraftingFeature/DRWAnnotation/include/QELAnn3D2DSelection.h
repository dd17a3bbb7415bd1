// A pick on a generated item of a view, whose 3D reading (the cell behind the item and
// the element of it that a dimension measures) is resolved once the representation of
// the dimension is known. Input of the decision expert and of quick dimensioning.
#pragma once

#include <memory>
#include <vector>

#include "QELAnnAssociativity.h"
#include "QELAnnSelection.h"
#include "QELDrwDimRepresentation.h"
#include "QELIDrawItem.h"
#include "QELIView.h"

class QELAnn3D2DSelection : public QELAnnSelection {
  QEL_DECLARE_CLASS
 public:
  QELAnn3D2DSelection();
  // A generated item becomes a 3D selection without cell, placed by its product.
  QELAnn3D2DSelection(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element,
                      const QELMathPoint2D* pick, QELAnnInfo info);
  // Rebuilt from ready analysis results; the 2D and 3D kinds come from the geometries.
  QELAnn3D2DSelection(const QELMathPlane& viewPlane, const QELMathPoint2D* pick, QELAnnInfo info,
                      const QELBaseUnknown_var& itemElement, const QELAnn2DGeometry& viewGeometry,
                      const QELAnn2DGeometry& measGeometry,
                      const QELAnn3DGeometry& wireframeGeometry, const QELBaseUnknown_var& element,
                      QELAnnType type, QELAnnEdgeType edgeType, QELAnnSurfType surfType,
                      QELAnnFeatType featType, QELAnnViewing viewing);
  QELAnn3D2DSelection(const QELAnn3D2DSelection& other) = default;
  QELAnn3D2DSelection& operator=(const QELAnn3D2DSelection& other) = default;
  ~QELAnn3D2DSelection() override;

  // For a 3D selection: measures from now on in that plane, then resolves as below; 0.
  // E_FAIL, nothing changed, for any other type.
  HRESULT FormatReliantData(const QELIView_var& view, QELDrwDimRepresentation representation,
                            const QELMathPlane& measPlane, unsigned char force2D,
                            QELAnn3DType wanted);
  // Resolves the 3D reading of the picked item: the candidate cell whose projected
  // element lies nearest the pick. force2D takes the item as a 2D element instead; a
  // wanted type of 7 asks for a face rather than an edge. 0.
  HRESULT FormatReliantData(const QELIView_var& view, QELDrwDimRepresentation representation,
                            unsigned char force2D, QELAnn3DType wanted);

  void GetAssociativity(QELAnnAssociativity& associativity) const {
    associativity = _associativity;
  }
  void GetDrawItem(QELIDrawItem_var& drawItem) const { drawItem = _drawItem; }
  // The measured plane once one was given; E_FAIL before.
  HRESULT GetRefPlane(QELMathPlane& plane) const;

  // The candidate cells behind a generated edge, one selection each (on the view's
  // projection plane, with the pick, the edge's section profile and its part's
  // placement): the faces the edge comes from and, for two faces on different surfaces,
  // the edges they share. An item that is no generated edge gives none. 1, or 0 and
  // nothing done for an empty view.
  static int GetDrawEdgeCells(const QELIView_var& view, const QELIDrawItem_var& drawItem,
                              const QELMathPoint2D* pick,
                              std::vector<std::unique_ptr<QELAnnSelection>>& cells);

 private:
  void ForceTo2D();
  void Resolve(const QELIView_var& view, QELDrwDimRepresentation representation,
               QELAnn3DType wanted);
  // Whether the edge candidate is to be preferred to the best face.
  bool PrefersEdge(const QELAnnSelection& best, double distance,
                   QELDrwDimRepresentation representation, QELAnn3DType wanted) const;
  // The element chosen and its record become the selection's.
  void Store(const QELAnn3DGeometry& geometry, const QELAnnAssociativity& record);
  // Takes over the chosen cell's analysis, and sees the stored element in the planes.
  void Adopt(const QELAnnSelection& chosen, const QELMathPlane& viewPlane,
             const QELMathPlane& measPlane);

  QELIDrawItem_var _drawItem;
  QELAnnAssociativity _associativity;
  int _measPlaneFlag = 0;
  QELMathPlane _refPlane;
};
