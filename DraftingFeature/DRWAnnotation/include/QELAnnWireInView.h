// What a characteristic wire of a face of revolution knows of the generated view the
// face is seen in: the view, the face, the product and placement of its part, the
// face's generated items, and the face's axis and circle in the view, computed from
// those items once and then served from the cache. Every 2D wire holds one.
#pragma once

#include <memory>

#include "QELAnnViewing.h"
#include "QELIProduct.h"
#include "QELIView.h"
#include "QELTopologyHandles.h"
#include "QELTypes.h"

class QELAnnAnnotable;
class QELAnnCircle2D;
class QELAnnLine2D;
class QELAnnWRevol;
class QELListValQELIDrawItem_var;
class QELMathDirection;
class QELMathPlane;
class QELMathPoint;
class QELMathPoint2D;
class QELMathTransformation;
struct QELAnnSegment2D;

class QELAnnWireInView {
 public:
  QELAnnWireInView();
  // Takes the face from the annotable's selected object (none for a null annotable or
  // an object that is no face).
  explicit QELAnnWireInView(const QELAnnAnnotable* annotable);
  QELAnnWireInView(const QELAnnWireInView&) = delete;
  QELAnnWireInView& operator=(const QELAnnWireInView&) = delete;
  ~QELAnnWireInView();

  // E_FAIL for an empty handle; S_OK once stored.
  HRESULT SetView(const QELIView_var& view);
  HRESULT SetProduct(const QELIProduct_var& product);
  // Kept, not copied: the caller keeps the placement alive. E_FAIL for null.
  HRESULT SetTransformation(QELMathTransformation* transformation);
  // The caller's list replaces the one searched (deleted when the wire made it); the
  // wire does not take it over. E_FAIL, the former list kept, for null or empty.
  HRESULT Set2DItems(QELListValQELIDrawItem_var* items);

  // The wire's 3D axis, placed and seen in the view, fitted over the extent of the
  // face's items: S_OK, 1 when the fitted axis misses the items (with faceBox, when
  // there are fewer than two items, the face's projected box decides instead), E_FAIL
  // without items, E_INVALIDARG for an axis seen as a point. The line is written only
  // on S_OK.
  HRESULT GetAxisLine2D(const QELAnnWRevol& wire, const QELMathPlane& viewPlane, bool faceBox,
                        QELAnnLine2D& line);
  // The face's circle from the generated circles of its items: S_OK, or E_FAIL, the
  // circle untouched and nothing kept, when there is none.
  HRESULT GetCircle2D(QELAnnCircle2D& circle);
  // How the axis (carried by the placement when there is one) lies with respect to
  // the view direction; 3 when the placement flattens it.
  QELAnnViewing GetOrientation(const QELMathPlane& viewPlane, const QELMathDirection& axis) const;

 private:
  // Finds the face's items in the view unless a list is there; S_OK when there are some.
  HRESULT FindDrawItems();
  void DropOwnedItems();
  // The point placed by the transformation (when set) and seen in the view plane.
  QELMathPoint2D ToView(const QELMathPlane& viewPlane, const QELMathPoint& point) const;
  // True when the segment meets the face's 3D box seen in the view.
  bool MeetsFaceBox(const QELMathPlane& viewPlane, const QELAnnSegment2D& segment) const;

  QELIView_var view;
  QELFace_var face;
  QELIProduct_var product;
  QELListValQELIDrawItem_var* drawItems = nullptr;
  int ownsDrawItems = 1;
  QELMathTransformation* transformation = nullptr;  // not owned
  std::unique_ptr<QELAnnLine2D> axisLine2D;
  std::unique_ptr<QELAnnCircle2D> circle2D;
};
