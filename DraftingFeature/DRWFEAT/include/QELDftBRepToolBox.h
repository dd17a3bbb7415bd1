// Decides, for a generated drawing item, which of the 3D faces it comes from can
// carry an annotation or a dress-up line in a view: the face must be of the requested
// surface kind and be seen in the view the requested way (end-on, side-on).
//
// Surface kinds: 0 none of the others, 1 plane, 2 cylinder, 3 cone, 4 sphere, 5 torus,
// 6 surface of revolution. As a request, 0 means any of 1 to 5 and 6 any surface of
// revolution (2 to 6); other values ask for exactly that kind.
#pragma once

#include "QELAnnViewing.h"
#include "QELListValQELBaseUnknown_var.h"

class QELAnn2DGeometry;
class QELFace;
class QELIDrawItem;
class QELIView;
class QELMathTransformation;

class QELDftBRepToolBox {
 public:
  // The provenance faces of the item that are of the requested kind and seen exactly
  // as requested, in order, in candidates (emptied first). The requests are only
  // read. 0 with at least one face, E_FAIL otherwise.
  static int ChooseFace(QELIDrawItem* item, QELIView* view, QELAnnViewing& viewing,
                        int& surfaceType, QELListValQELBaseUnknown_var& candidates);

  // Checks the face against the view's projection plane, expressed in the face's own
  // frame when the assembly transformation of its part is given. 0 when the face is
  // of the requested kind and seen as requested; 1 when it is not, viewing and kind
  // then telling how it is; E_FAIL, outputs unchanged, for a face that cannot be
  // analysed or a view without projection plane.
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, QELAnnViewing& viewing,
                              int& surfaceType);
  // The same, and geometry gets the face's 2D geometry in the view plane (a new object
  // the caller deletes; null when the face cannot be analysed).
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, QELAnnViewing& viewing,
                              int& surfaceType, QELAnn2DGeometry*& geometry);

  // The placement of the item's part in the product of its view: 0 and transformation
  // set when the item has a product placed by something other than the identity;
  // E_FAIL, transformation unchanged, otherwise (E_INVALIDARG for a null item).
  static int GetASMTransfo(QELIDrawItem* item, QELMathTransformation& transformation);

 private:
  static int CheckOrientation(QELFace* face, QELIView* view,
                              const QELMathTransformation* transformation, QELAnnViewing& viewing,
                              int& surfaceType, QELAnn2DGeometry** geometry);
};
