// The generation context: what view generation hands to the generation engine for
// one generation request. It carries the request's description strings, the planes
// of the views being generated (made once from the views, then moved by every
// transformation applied to the context), the identifiers the engine may ask
// about, and the views themselves.
#pragma once

#include <memory>

#include "QELBaseUnknown.h"
#include "QELInterface.h"
#include "QELListPtr.h"
#include "QELListPtrQELMathPlane.h"
#include "QELMathTransformation.h"

class QELIStringList;
class QELIUnknownList;

// The view as the context sees it in its views list: a light interface whose tenth
// operation hands out the view's projection plane as a new plane that the caller
// then deletes. The published generative-view interface has this shape; the context
// asks each object of its views list for it with the identifier below.
QEL_DEFINE_IID(QELDftGenContextView, "5D1E0A21-9C3B-4F7A-8E26-3B7F1C0D6A42");

class QELDftGenContextView {
  QEL_DECLARE_LIGHT_INTERFACE_NO_META(QELDftGenContextView)
  // The nine operations ahead of the plane are the view's; the context calls none of them.
  virtual HRESULT Slot00() = 0;
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT Slot03() = 0;
  virtual HRESULT Slot04() = 0;
  virtual HRESULT Slot05() = 0;
  virtual HRESULT Slot06() = 0;
  virtual HRESULT Slot07() = 0;
  virtual HRESULT Slot08() = 0;
  virtual HRESULT GetProjectionPlane(QELMathPlane** plane) = 0;
};

class QELDftGenContext : public QELBaseUnknown {
 public:
  // Holds a reference to the description, if any.
  explicit QELDftGenContext(QELIStringList* description);
  // Takes the plane list and its planes as the initial planes (null entries are
  // dropped: a plane list of the context never holds one).
  QELDftGenContext(QELListPtrQELMathPlane* planes, QELIStringList* description);
  // Shares the description and the views; copies the planes, the identifier list
  // (not the identifiers) and the transformation; the cursor starts again at 1.
  QELDftGenContext(const QELDftGenContext& other);
  QELDftGenContext& operator=(const QELDftGenContext&) = delete;
  ~QELDftGenContext() override;

  // The current planes when the context has been transformed, else the initial
  // ones, as a new list that the caller deletes (the planes stay the context's).
  // E_FAIL without out argument or without planes.
  virtual HRESULT GetPlanes(QELListPtrQELMathPlane** planes);
  virtual HRESULT GetInitialPlanes(QELListPtrQELMathPlane** planes);
  // Stores the views (one reference); the first call with views that give planes
  // makes the initial planes, one per orientation. E_INVALIDARG for no list, or an
  // empty one (which is still stored).
  virtual HRESULT SetViews(QELIUnknownList* views);
  // A new list of the views' iid interfaces (one reference for the caller), at the
  // views' positions. iid must name an object interface.
  virtual HRESULT GetViews(const IID& iid, QELIUnknownList** views);
  // The same for the views whose (transformed) plane has the orientation of plane;
  // each found view goes to the front of the list.
  virtual HRESULT GetViews(const QELMathPlane* plane, const IID& iid, QELIUnknownList** views);
  // The description with one more reference for the caller; E_FAIL without one.
  virtual HRESULT GetDescription(QELIStringList** description);
  // Identifier cursor: GetFirstIID gives the first identifier and moves the cursor
  // to the second; NextIID gives the one at the cursor and advances.
  virtual HRESULT GetFirstIID(const IID** iid);
  virtual HRESULT NextIID(const IID** iid);
  // Keeps the identifier's address: the caller keeps the identifier alive.
  virtual HRESULT AddIID(const IID& iid);
  // Moves the context by t after what it was moved by before. A transformation
  // with a singular matrix is refused (E_INVALIDARG) and changes nothing.
  virtual HRESULT Transform(const QELMathTransformation* t);
  // A copy of the accumulated transformation, which the caller deletes; E_FAIL when
  // the context was never transformed.
  virtual HRESULT GetTransformation(QELMathTransformation** t);

 private:
  struct PlaneListDeleter {
    void operator()(QELListPtrQELMathPlane* planes) const;
  };
  using PlaneList = std::unique_ptr<QELListPtrQELMathPlane, PlaneListDeleter>;
  static PlaneList CopyPlanes(const PlaneList& planes);
  static PlaneList MovePlanes(const QELListPtrQELMathPlane& planes, const QELMathTransformation& t);
  static bool HasPlanes(const PlaneList& planes) { return planes && planes->Size() > 0; }
  static HRESULT NewObjectList(QELIUnknownList** list);
  // The projection plane of the view at index, or null when it gives none.
  std::unique_ptr<QELMathPlane> ViewPlane(unsigned int index) const;

  PlaneList _initialPlanes;
  PlaneList _currentPlanes;
  QELIStringList* _description = nullptr;
  std::unique_ptr<QELListPtr<const IID>> _iids;
  int _cursor = 1;
  std::unique_ptr<QELMathTransformation> _transformation;
  QELIUnknownList* _views = nullptr;
};
