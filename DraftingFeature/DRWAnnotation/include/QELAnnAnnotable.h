// An element a user picked or an annotation refers to, analysed into what a dimension
// needs: whether it is 2D or 3D, its 2D geometry in the view plane (and in an optional
// measured plane), its analysed 3D geometry, its edge or surface kind, how it is seen in
// the view, the placement of its part in a product and the cutting profile of a section
// view. A plain value, copied freely and owned by whoever made it.
#pragma once

#include <memory>

#include "QELAnn2DGeometry.h"
#include "QELAnn3DGeometry.h"
#include "QELAnnEdgeEval.h"
#include "QELAnnSurfEval.h"
#include "QELAnnTypes.h"
#include "QELAnnViewing.h"
#include "QELI2DWFGeometry.h"
#include "QELMathPlane.h"
#include "QELMetaClass.h"
#include "QELVar.h"

class QELMathTransformation;

// Context kinds returned by GetContext.
enum QELAnnContext : int {
  QELAnnContextAnnotable = 0,
  QELAnnContextSelection = 1,  // also a chamfer selection
  QELAnnContext3D2D = 2,       // a selection with 3D and 2D forms
  QELAnnContextParent = 3,     // a parent element of an existing annotation
};

class QELAnnAnnotable {
  QEL_DECLARE_VALUE_ROOT_CLASS
 public:
  QELAnnAnnotable();
  explicit QELAnnAnnotable(const QELMathPlane& viewPlane);
  // A 2D element: type 2D, the kinds left at 0 and the viewing at 3.
  QELAnnAnnotable(const QELMathPlane& viewPlane, const QELAnn2DGeometry& geometry);
  // Classifies the element: 2D wireframe element, point on a curve, cell, geometry.
  QELAnnAnnotable(const QELMathPlane& viewPlane, const QELBaseUnknown_var& element);
  QELAnnAnnotable(const QELAnnAnnotable& other);
  QELAnnAnnotable& operator=(const QELAnnAnnotable& other);
  virtual ~QELAnnAnnotable();

  void GetContext(int& context) const { context = _context; }
  void GetType(QELAnnType& type) const { type = _type; }
  void GetViewPlane(QELMathPlane& plane) const { plane = _viewPlane; }
  void Get3DWFGeometry(QELAnn3DGeometry& geometry) const { geometry = _wireframeGeometry; }
  // The object behind the annotable: cell, geometry, 2D element or generated item.
  void GetGeometry(QELBaseUnknown_var& element) const { element = _element; }
  void Get3DType(QELAnn3DType& type) const { type = _3DType; }
  void GetEdgeType(QELAnnEdgeType& type) const { type = _edgeType; }
  void GetSurfType(QELAnnSurfType& type) const { type = _surfType; }
  void GetFeatType(QELAnnFeatType& type) const { type = _featType; }
  // The stored viewing.
  void GetOrientation(QELAnnViewing& viewing) const { viewing = _viewing; }
  // The viewing in that plane, computed now (3 for anything but an analysable face).
  void GetOrientation(const QELMathPlane& plane, QELAnnViewing& viewing) const;
  // The measured-plane geometry or kind when measured is non-zero, the view ones otherwise.
  void Get2DGeometry(QELAnn2DGeometry& geometry, int measured) const;
  void Get2DType(QELAnn2DType& type, int measured) const;

  // Stores a copy; the measured geometry is not recomputed. 0.
  HRESULT SetMeasPlane(const QELMathPlane& plane);
  // E_FAIL when there is none.
  HRESULT GetMeasPlane(QELMathPlane& plane) const;
  // E_FAIL when there is none.
  HRESULT GetAssemblyTransfo(QELMathTransformation& transformation) const;
  // The first transformation set also recomputes the axis-in-section flag of a held
  // cutting profile; later ones only overwrite it.
  void SetAssemblyTransfo(const QELMathTransformation& transformation);
  // For a cell and a 2D curve profile, also decides whether the cell's axis lies in the
  // section plane; otherwise that flag keeps its value.
  void SetCuttingProfile(const QELI2DWFGeometry_var& profile);
  void GetCuttingProfile(QELI2DWFGeometry_var& profile) const { profile = _cuttingProfile; }
  void GetCuttingProfile(QELI2DWFGeometry_var& profile, int& axisInSection) const;
  QELI2DWFGeometry_var GetCuttingProfile() const { return _cuttingProfile; }

 protected:
  // Analyses a 2D element into the view geometry and sets the type to 2D.
  void Compute2DData(const QELBaseUnknown_var& element);
  // Analyses a 2D element into geometry only; geometry is left as it was when the
  // element is no 2D element or its query fails.
  void Compute2DData(const QELBaseUnknown_var& element, QELAnn2DGeometry& geometry) const;

  int _context = QELAnnContextAnnotable;
  QELMathPlane _viewPlane;
  std::unique_ptr<QELMathPlane> _measPlane;
  std::unique_ptr<QELMathTransformation> _assemblyTransfo;
  QELAnn2DGeometry _viewGeometry;
  QELAnn2DGeometry _measGeometry;
  QELAnn3DGeometry _wireframeGeometry;
  QELBaseUnknown_var _element;
  QELAnnType _type = QELAnnTypeUndetermined;
  QELAnn2DType _view2DType = QELAnn2DNone;
  QELAnn2DType _meas2DType = QELAnn2DNone;
  QELAnn3DType _3DType = QELAnn3DNone;
  QELAnnEdgeType _edgeType = QELAnnEdgeUndef;
  QELAnnSurfType _surfType = QELAnnSurfUndef;
  QELAnnFeatType _featType = QELAnnFeatNone;
  QELAnnViewing _viewing = QELAnnViewing3;
  QELI2DWFGeometry_var _cuttingProfile;
  int _axisInSection = 0;

 private:
  void Classify(const QELBaseUnknown_var& element);
  void ClassifyCell(QELBaseUnknown* element);
  // The viewing of the element in the plane; 3 unless it is a face an orienter knows.
  QELAnnViewing SeenAs(const QELMathPlane& plane) const;
};
