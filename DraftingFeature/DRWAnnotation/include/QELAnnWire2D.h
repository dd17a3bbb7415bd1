// A characteristic wire of a face of revolution seen in a generated view: all that the
// 3D wire it extends offers, plus the face's axis and circle in the view's 2D
// coordinates, read from the generated items the view drew for the face. Its viewing
// is that of the face placed in its product. Wires are made on the heap and never
// copied: a copy would share the items and results the wire owns.
#pragma once

#include "QELAnnSurfEval.h"
#include "QELAnnTypes.h"
#include "QELAnnWireInView.h"

class QELAnnAnnotable;
class QELAnnCircle2D;
class QELAnnLine2D;
class QELListValQELIDrawItem_var;
class QELMathDirection;
class QELMathTransformation;

template <class Wire3D>
class QELAnnWire2D : public Wire3D {
 public:
  QELAnnWire2D();
  // The 3D wire's construction, then the face from the annotable's selected object.
  QELAnnWire2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable);
  QELAnnWire2D(const QELAnnWire2D&) = delete;
  QELAnnWire2D& operator=(const QELAnnWire2D&) = delete;
  ~QELAnnWire2D() override;

  // E_FAIL for an empty view; S_OK once stored.
  virtual HRESULT SetView(const QELIView_var& view);
  // E_FAIL, the former list kept, for a null or empty list; otherwise the caller's list
  // is used (not taken over) in place of the one the wire would search.
  virtual HRESULT Set2DItems(QELListValQELIDrawItem_var* items);
  // E_FAIL for an empty product; S_OK once stored.
  virtual HRESULT SetProduct(const QELIProduct_var& product);
  // The placement of the part in the product, kept (not copied); E_FAIL for null.
  virtual HRESULT SetTransformation(QELMathTransformation* transformation);
  // The face's axis fitted to its generated items (computed once): S_OK; 1 when the
  // axis misses them (a sphere, which has no axis, always answers 1); E_FAIL without
  // view, generated view or items; E_INVALIDARG when the axis is seen as a point. The
  // line is written only on S_OK.
  virtual HRESULT GetAxisLine2D(QELAnnLine2D& line);
  // The face's circle from the generated circles among its items: S_OK (then kept),
  // or E_FAIL, the circle untouched, so that the next call computes again.
  virtual HRESULT GetCircle2D(QELAnnCircle2D& circle);

  // The viewing of the surface's axis placed by the transformation (3 for a sphere).
  QELAnnViewing GetOrientation() const override;
  // 2D, and the surface kind of the 3D wire.
  HRESULT GetType(QELAnnType& type, QELAnnSurfType& surfType) const override;

 protected:
  // The third direction of the surface's axis system; false when the wire has no
  // surface or no axis.
  virtual bool SurfaceAxis(QELMathDirection& axis) const = 0;
  // Whether a fitted axis that misses a lone item may be accepted on the face's own
  // projected box.
  virtual bool FallsBackOnFaceBox() const { return false; }

  QELAnnWireInView inView;
};
