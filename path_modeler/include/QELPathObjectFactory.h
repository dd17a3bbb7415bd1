// The path-object factories, asked of the element itself (its late type picks the
// kind of path object), and the extensions path objects and details need besides
// geometry: the placement of a detail instance, the view of a path's element, and a
// techno link that names nothing for features without sub-elements.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIView.h"
#include "QELMetaClass.h"

class QELIPathObject;
class QELIUnknownList;
class QELPathObject;

class QELPathObjectFactoryBase : public QELBaseUnknown {
 public:
  // QELIPathObjectFactory. Success even when nothing was made: *pathObject then stays
  // as the caller gave it.
  HRESULT CreatePathObject(QELIUnknownList* path, QELIPathObject** pathObject);

 protected:
  // Makes the path object (count 1, for the caller) or fails.
  virtual HRESULT NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) = 0;
};

#define QEL_PATH_FACTORY(Class)                                                      \
  class Class : public QELPathObjectFactoryBase {                                    \
    QEL_DECLARE_CLASS                                                                \
   protected:                                                                        \
    HRESULT NewPathObject(QELIUnknownList* path, QELPathObject** pathObject) override; \
  };
QEL_PATH_FACTORY(QELPath2DCircleFactory)
QEL_PATH_FACTORY(QELPath2DEllipseFactory)
QEL_PATH_FACTORY(QELPath2DLineFactory)
QEL_PATH_FACTORY(QELPath2DPointFactory)
// A centre line's path: a line path object for a transient line, a circle path object
// for a transient circle, E_FAIL for anything else.
QEL_PATH_FACTORY(QELPathCenterLineFactory)
#undef QEL_PATH_FACTORY

// QELIInPlace2D of a detail: the placement of the instance, identity when the detail
// is not an instance.
class QELInPlace2DForDetail : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetPlacement(double coefficients[6]);
};

// QELIDrwEltInView of a path object: the view of the path's last item.
class QELPathInView : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetParentView();
};

// QELITechnoLink of a feature that names no sub-element. Names are handed out with
// new[] and freed by the caller with delete[].
class QELISpecTechnoLink : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetProtocol(char16_t** protocol);
  HRESULT GetName(const QELBaseUnknown* object, char16_t** name);
  HRESULT GetObjectFromNameOnly(const char16_t* name, IID iid, void** object);
};
