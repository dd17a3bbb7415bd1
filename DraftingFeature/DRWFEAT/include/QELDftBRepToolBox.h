// Decides, for a generated drawing item, which of the 3D faces it comes from can
// carry an annotation or a dress-up line in a view: the face must be of the requested
// surface kind and be seen in the view the requested way (end-on, side-on). The faces
// are analysed by the annotation expert, in their part's own frame when the part is
// placed in a product.
//
// Surface kinds: 0 none of the others, 1 plane, 2 cylinder, 3 cone, 4 sphere, 5 torus,
// 6 surface of revolution. As a request, 0 means any of 1 to 5 and 6 any surface of
// revolution (2 to 6); other values ask for exactly that kind.
#pragma once

#include "QELAnnViewing.h"

class QELAnn2DGeometry;
class QELFace;
class QELIDrawItem;
class QELIUnknownList;
class QELIView;
class QELMathTransformation;

class QELDftBRepToolBox {
 public:
  // The provenance faces of the item that are of the requested kind and seen exactly
  // as requested, in order, in a new list the caller owns (one reference). The requests
  // are only read. 0 with at least one face; E_FAIL and no list otherwise.
  static int ChooseFace(QELIDrawItem* item, QELIView* view, const QELAnnViewing* viewing,
                        const int* surfaceType, QELIUnknownList** faces);
  // The same, keeping only faces whose 2D geometry in the view is a line or a circle.
  // work is a scratch pointer; its value on entry is not read.
  static int ChooseFace(QELIDrawItem* item, QELIView* view, const QELAnnViewing* viewing,
                        const int* surfaceType, QELIUnknownList** faces, QELAnn2DGeometry* work);

  // Checks the face against the view's projection plane, expressed in the face's own
  // frame when the assembly transformation of its part is given. 0 when the face is
  // of the requested kind (or of the requested family, the kind then written back) and
  // seen as requested; 1 when it is not, viewing and kind then telling how it is;
  // E_FAIL, viewing and kind unchanged, for a face the annotation expert cannot analyse
  // or a view without projection plane.
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, QELAnnViewing& viewing,
                              int& surfaceType);
  // The same, and *geometry gets the face's 2D geometry in the view plane, a new object
  // the caller deletes (set to null first; left null without a face or a view plane).
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, QELAnnViewing& viewing,
                              int& surfaceType, QELAnn2DGeometry** geometry);

  // The placement of the item's part in the product of its view: 0 and transformation
  // set when the item has a product placed by something other than the identity;
  // E_FAIL, transformation unchanged, otherwise (E_INVALIDARG for a null item).
  static int GetASMTransfo(QELIDrawItem* item, QELMathTransformation& transformation);

 private:
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, int geometryWanted,
                              QELAnnViewing& viewing, int& surfaceType,
                              QELAnn2DGeometry** geometry);
};
