// The view make-up: the feature ("ViewMakeUp") that places a view on its sheet. Its
// position, scale and angle are knowledge parameters held in the attributes "X", "Y",
// "Scale" and "Angle"; "FrameVisu" says whether the view frame is shown, "ScaleFactor"
// keeps the view's scale relative to its sheet's, and "Relation" the position relation
// to another make-up. The extension keeps no data of its own.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIWskParm.h"
#include "QELMetaClass.h"

class QELIDftViewMakeUp;
class QELIDrwRelation_var;
class QELIView;

class QELDftViewMakeUp : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDftViewMakeUp() = default;
  ~QELDftViewMakeUp() override = default;

  // QELIDftViewMakeUp
  HRESULT ReservedOperation1(void** unused);
  // E_FAIL, output unchanged, when the make-up holds no such parameter.
  HRESULT GetScale(double& scale);
  HRESULT GetAngle(double& angle);
  HRESULT GetPosition(double& x, double& y);
  // E_INVALIDARG for a zero or non-finite scale, E_FAIL without a "Scale" parameter;
  // nothing changes then.
  HRESULT SetScale(double scale);
  HRESULT SetAngle(double angle);
  // Both parameters are checked before either is valuated: X, then Y.
  HRESULT SetPosition(double x, double y);
  HRESULT GetFrameVisu(int& visible);
  HRESULT SetFrameVisu(int visible);
  HRESULT ReservedOperation2(void* unused);
  HRESULT ReservedOperation3(void* unused);
  HRESULT SetRelation(QELIDftViewMakeUp* reference, void* unused1, void* unused2);
  HRESULT ReservedOperation4();
  HRESULT GetRelation(QELIDftViewMakeUp*& reference, void* unused, QELBaseUnknown*& relation);
  HRESULT GetView(QELIView*& view);

  // The parameter a make-up keeps under "X", "Y", "Scale" or "Angle"; empty when none.
  static QELIWskParm_var GetParameter(QELBaseUnknown* makeUp, const char* name);
};

// The maker of view position relations: given the reference's X and Y parameters, the
// placed make-up's X and Y parameters, the distance and the angle (radians), a new
// relation, or an empty handle. Installed by the library that builds relations (and by
// tests); without one, SetRelation answers E_FAIL and stores nothing.
using QELDrwRelationCreator = QELIDrwRelation_var (*)(const QELIWskParm_var& referenceX,
                                                      const QELIWskParm_var& referenceY,
                                                      const QELIWskParm_var& ownX, const QELIWskParm_var& ownY,
                                                      double distance, double angle);
void QELDrwSetRelationCreator(QELDrwRelationCreator creator);
