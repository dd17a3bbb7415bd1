/*
 * Lets a 3D characteristic wire type work in a drawing view. Each Set call forwards to one
 * QELAnnWireInView member, which holds the view, the draw items, the product and the
 * transformation. The 2D queries ask that member to find the view's draw items and fit geometry to
 * them. The explicit instantiations at the end fix which wire types exist, and only types derived
 * from QELAnnWRevol get an axis line. GetType keeps the 3D wire's surface type but reports the 2D
 * type.
 */
#include "QELAnnWire2D.h"

#include <type_traits>

#include "QELAnnAnnotable.h"
#include "QELAnnCircle2D.h"
#include "QELAnnLine2D.h"
#include "QELAnnWCone.h"
#include "QELAnnWCyl.h"
#include "QELAnnWRevol.h"
#include "QELAnnWSphere.h"
#include "QELAnnWTorus.h"
#include "QELMathDirection.h"

template <class Wire3D>
QELAnnWire2D<Wire3D>::QELAnnWire2D() = default;

template <class Wire3D>
QELAnnWire2D<Wire3D>::QELAnnWire2D(const QELMathPlane& viewPlane, QELAnnAnnotable* annotable)
    : Wire3D(viewPlane, annotable), inView(annotable) {}

template <class Wire3D>
QELAnnWire2D<Wire3D>::~QELAnnWire2D() = default;

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::SetView(const QELIView_var& view) {
  return inView.SetView(view);
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::Set2DItems(QELListValQELIDrawItem_var* items) {
  return inView.Set2DItems(items);
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::SetProduct(const QELIProduct_var& product) {
  return inView.SetProduct(product);
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::SetTransformation(QELMathTransformation* transformation) {
  return inView.SetTransformation(transformation);
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::GetAxisLine2D(QELAnnLine2D& line) {
  // This is decided at compile time, so non-revolution instantiations never pass *this as a
  // QELAnnWRevol. The value 1 is S_FALSE, a success code, so FAILED() does not treat it as an
  // error.
  if constexpr (std::is_base_of_v<QELAnnWRevol, Wire3D>)
    return inView.GetAxisLine2D(*this, this->viewPlane, FallsBackOnFaceBox(), line);
  else
    return 1;  // a sphere has no axis to show
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::GetCircle2D(QELAnnCircle2D& circle) {
  return inView.GetCircle2D(circle);
}

template <class Wire3D>
QELAnnViewing QELAnnWire2D<Wire3D>::GetOrientation() const {
  QELMathDirection axis;
  if (!SurfaceAxis(axis)) return QELAnnViewing3;
  return inView.GetOrientation(this->viewPlane, axis);
}

template <class Wire3D>
HRESULT QELAnnWire2D<Wire3D>::GetType(QELAnnType& type, QELAnnSurfType& surfType) const {
  // The base call fills surfType and a type that is then overwritten; its own result is not passed
  // on.
  Wire3D::GetType(type, surfType);
  type = QELAnnType2D;
  return S_OK;
}

template class QELAnnWire2D<QELAnnWCone>;
template class QELAnnWire2D<QELAnnWCyl>;
template class QELAnnWire2D<QELAnnWTorus>;
template class QELAnnWire2D<QELAnnWSphere>;
template class QELAnnWire2D<QELAnnWRevol>;
