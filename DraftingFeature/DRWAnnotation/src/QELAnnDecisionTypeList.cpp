// The main decision: reads the picks, applies the dimension rules to their 2D forms,
// tries each proposed type with its dimension expert and retries in 2D or with another
// designation when nothing fits.
#include <memory>

#include "QELAnnCircle.h"
#include "QELAnnCircle2D.h"
#include "QELAnnDecisionExpert.h"
#include "QELAnnDecisionTrace.h"
#include "QELAnnEllipse2D.h"
#include "QELAnnExpert.h"
#include "QELAnnLine2D.h"
#include "QELDrwTolerance.h"
#include "QELException.h"
#include "QELTrace.h"

// Every stage runs only if the one before it succeeded, starting from E_FAIL with preferred at -1
// and an empty list. Both retries at the end call this method again, which clears and refills
// preferred and types. The retries themselves stop the recursion. RetryIn2D returns at once when
// 2D is already forced. The contour pass of RetryDesignation only runs while both infos are still
// axis-based.
HRESULT QELAnnDecisionExpert::GetTypeList(int& preferred, QELRawCollint& types,
                                          unsigned char force2D) {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(1, ">> Start QELAnnDecisionExpert::GetTypeList");
  types.RemoveAll();
  preferred = -1;
  HRESULT result = E_FAIL;
  // Only one or two picks are handled, and the selections must match that count. Otherwise the
  // result stays E_FAIL and the list stays empty.
  if (_view && _nbSelection >= 1 && _nbSelection <= 2 &&
      _selections.size() == std::size_t(_nbSelection)) {
    ReadData();
    result = CheckTrueDimension();
  }
  if (SUCCEEDED(result)) {
    trace.TraPrint(2, ">> Compute the reliant data: ");
    ComputeData(force2D);
    result = CheckMeasuredPlane();
  }
  if (SUCCEEDED(result)) {
    QELRawCollint candidates;
    // ProposeTypes can return E_FAIL yet still fill candidates, so they are validated anyway. Its
    // result, not ValidateList's, is what the retries return unchanged when they do nothing.
    result = ProposeTypes(force2D, preferred, candidates);
    TraceList(preferred, candidates);
    trace.TraPrint(1, ">> Validate the list of type");
    ValidateList(candidates, preferred, types);
    TraceList(preferred, types);
    // Both retries act only while preferred is negative. The 2D pass comes first, so a designation
    // retry is tried only if reading in 2D also found no type.
    result = RetryIn2D(result, preferred, types, force2D);
    result = RetryDesignation(result, preferred, types);
  }
  trace.TraPrint(1, ">> End   QELAnnDecisionExpert::GetTypeList");
  return result;
}

// The checks apply only in true-length mode. There every report must be 3D and a measured plane
// must be set. In any other mode the result is S_OK.
HRESULT QELAnnDecisionExpert::CheckTrueDimension() const {
  if (_representation != QELDrwDimReprTrueLength) return S_OK;
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(2, ">> Complementary checks for the true dimension mode");
  for (const QELAnnReport& report : _reports)
    if (report.type != QELAnnType3D) {
      trace.TraPrint(2, ">> ERROR: One of the element is not 3D");
      return E_FAIL;
    }
  if (!_measPlaneFlag) {
    trace.TraPrint(2, ">> ERROR: No measured plane defined");
    return E_FAIL;
  }
  return S_OK;
}

// Every measured element but a sphere must lie in the measured plane.
HRESULT QELAnnDecisionExpert::CheckMeasuredPlane() {
  // Each report's wireframe geometry and surface type are refreshed from its selection before the
  // inclusion test. The first pick that fails is traced with its 1-based number.
  if (!_measPlaneFlag) return S_OK;
  for (int i = 0; i < _nbSelection; ++i) {
    QELAnnReport& report = _reports[i];
    _selections[i]->Get3DWFGeometry(report.wireframeGeometry);
    _selections[i]->GetSurfType(report.surfType);
    if (report.surfType != QELAnnSurfSphere && !report.wireframeGeometry.IsIncluded(_measPlane)) {
      QELAnnDecisionTrace().TraPrint(
          2, ">> ERROR: The 3D geometry %d is not included into the measured plane", i + 1);
      return E_FAIL;
    }
  }
  return S_OK;
}

HRESULT QELAnnDecisionExpert::ProposeTypes(unsigned char force2D, int& preferred,
                                           QELRawCollint& types) {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(2, ">> Selection 1");
  // If the first pick cannot be read, nothing is proposed. A failed Read2D does not stop the
  // rules, though. For example, with one pick, Read2D giving E_FAIL and the rules giving S_OK,
  // types are filled and E_FAIL is returned.
  HRESULT result = ReadSelection(0, force2D);
  if (FAILED(result)) return result;
  Data2D first;
  result = Read2D(0, first);
  if (_nbSelection == 1) {
    const HRESULT rules = OneSelectionRules(first, preferred, types);
    return FAILED(rules) ? rules : result;
  }
  trace.TraPrint(2, ">> Selection 2");
  // A second pick that cannot be read returns E_FAIL before any rule runs, so types stays empty.
  if (FAILED(ReadSelection(1, force2D))) return E_FAIL;
  Data2D second;
  if (FAILED(Read2D(1, second))) result = E_FAIL;
  const HRESULT rules = TwoSelectionRules(first, second, preferred, types);
  return FAILED(rules) ? rules : result;
}

HRESULT QELAnnDecisionExpert::ReadSelection(int i, unsigned char force2D) {
  QELAnnReport& report = _reports[i];
  QELAnn3D2DSelection& selection = *_selections[i];
  TraceSelection(i);
  // Only the second pick has its first 2D type read here, before its kind is checked.
  if (i == 1) selection.Get2DType(report.first2DType, _measPlaneFlag);
  if (report.type == QELAnnType2D) return S_OK;
  if (report.type != QELAnnType3D) {
    QELAnnDecisionTrace().TraPrint(2, ">> ERROR: Unknown selection type: neither 3D nor 2D");
    return E_FAIL;
  }
  // TryNormalPlane may reformat a 3D pick as a plane first. The surface, edge and geometry read
  // after it then come from that new format.
  TryNormalPlane(i, force2D);
  selection.GetSurfType(report.surfType);
  selection.GetEdgeType(report.edgeType);
  selection.Get3DWFGeometry(report.wireframeGeometry);
  return S_OK;
}

// With two picks, an item not yet seen in 2D is read as the face whose normal plane the
// dimension can use, rather than as an edge.
void QELAnnDecisionExpert::TryNormalPlane(int i, unsigned char force2D) {
  QELAnnReport& report = _reports[i];
  if (_nbSelection != 2 || report.first2DType != QELAnn2DNone ||
      _representation == QELDrwDimReprTrueLength || force2D)
    return;
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(3, ">> Try to retrieve the normal plane");
  // The pick is reformatted as a plane, then its 3D and first 2D types are read again so the rules
  // see the plane.
  _selections[i]->FormatReliantData(_view, _representation, 0, QELAnn3DPlane);
  _selections[i]->Get3DType(report.type3D);
  _selections[i]->Get2DType(report.first2DType, 0);
  trace.TraPrint(3, ">> New data");
  TraceSelection(i);
}

HRESULT QELAnnDecisionExpert::ValidateList(const QELRawCollint& candidates, int& preferred,
                                           QELRawCollint& types) {
  QELAnnDecisionTrace().TraPrint(1, ">> Start QELAnnDecisionExpert::ValidateList");
  types.RemoveAll();
  // Candidates are indexed from 1 to Size in the loop below.
  if (candidates.Size() == 0 || _nbSelection < 1 || _nbSelection > 2) return E_FAIL;
  QELMathPlane plane;
  // The view plane of the first selection is used to test every candidate.
  _selections[0]->GetViewPlane(plane);
  for (int i = 1; i <= candidates.Size(); ++i)
    if (Computes(static_cast<QELDrwDimType>(candidates[i]), plane)) types.Append(candidates[i]);
  // Order is kept. If none computes, preferred is -2; if some are dropped, it is 1; if all pass,
  // it is left as given. For example, with {A, B, C} where B fails, types becomes {A, C} and
  // preferred becomes 1.
  if (types.Size() == 0)
    preferred = -2;
  else if (types.Size() < candidates.Size())
    preferred = 1;
  return S_OK;
}

// Whether the expert of the type computes a dimension on the working selections. An
// offset between concentric circles is computed as their distance.
bool QELAnnDecisionExpert::Computes(QELDrwDimType type, const QELMathPlane& plane) {
  const QELDrwDimType created = type == QELDrwDimTypeOffset ? QELDrwDimTypeDistance : type;
  // There are two slots for the largest pick count; with one pick the second slot stays null.
  QELAnnAnnotable* annotables[2] = {};
  for (int i = 0; i < _nbSelection; ++i) annotables[i] = _selections[i].get();
  int count = _nbSelection;
  try {
    std::unique_ptr<QELAnnExpert> expert(QELAnnExpert::Create(created, plane, count, annotables,
                                                              5.0, QELDimPositioningOutside,
                                                              QELDimPositioningFirstToo));
    if (!expert) return false;
    expert->SetLineDirection(_representation, nullptr, nullptr);
    return expert->Run() != 0;
  } catch (QELException&) {  // the expert cannot compute the type: dropped
    return false;
  }
}

HRESULT QELAnnDecisionExpert::RetryIn2D(HRESULT result, int& preferred, QELRawCollint& types,
                                        unsigned char force2D) {
  bool any3D = false;
  for (const QELAnnReport& report : _reports) any3D = any3D || report.type == QELAnnType3D;
  // Acts only when no type is preferred, 2D is not yet forced and at least one report is 3D.
  if (preferred >= 0 || force2D || !any3D) return result;
  QELAnnDecisionTrace().TraPrint(1, ">> Activate the 2D mode");
  return GetTypeList(preferred, types, 1);
}

// A circle or an ellipse picked by its centre may fit better as its contour, or read
// in the vertical view reference when the horizontal one fits nothing.
HRESULT QELAnnDecisionExpert::RetryDesignation(HRESULT result, int& preferred,
                                               QELRawCollint& types) {
  if (_nbSelection != 2 || preferred >= 0) return result;
  auto roundish = [](const QELAnnReport& r) {
    return r.first2DType == QELAnn2DCircle || r.first2DType == QELAnn2DEllipse;
  };
  if (!roundish(_reports[0]) && !roundish(_reports[1])) return result;
  if (_reports[0].info != QELAnnInfoAxis && _reports[1].info != QELAnnInfoAxis) return result;
  const int p0 = preferred;
  // In horizontal mode, the vertical reading is tried first and the representation is then
  // restored. If a selection's info changed during that pass, the new info is written back and
  // preferred returns to its negative value from before the pass. That sends control on to the
  // contour pass.
  if (_representation == QELDrwDimReprHorizontal) {
    const QELAnnInfo saved[2] = {_reports[0].info, _reports[1].info};
    _representation = QELDrwDimReprVertical;
    result = GetTypeList(preferred, types, 0);
    _representation = QELDrwDimReprHorizontal;
    for (int i = 0; i < 2; ++i) {
      _selections[i]->GetInfo(_reports[i].info);
      if (_reports[i].info != saved[i]) {
        _selections[i]->SetInfo(_reports[i].info);
        preferred = p0;
      }
    }
  }
  if (preferred >= 0) return result;
  const QELAnnInfo saved[2] = {_reports[0].info, _reports[1].info};
  // Both picks are retried as contours. If still no type is preferred, their earlier infos are put
  // back.
  for (auto& selection : _selections) selection->SetInfo(QELAnnInfoContour);
  result = GetTypeList(preferred, types, 0);
  if (preferred < 0)
    for (int i = 0; i < 2; ++i) _selections[i]->SetInfo(saved[i]);
  return result;
}
