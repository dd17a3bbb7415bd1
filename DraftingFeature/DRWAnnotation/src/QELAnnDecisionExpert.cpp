/*
 * Holds a view, its type and projection plane, and working copies of the command's picks, with one
 * report and one list of readings per pick. Together these decide which dimension types the picks
 * allow. A caller sets the picks through the selecting constructor or TakeSelections, then the
 * representation and mode, then runs ComputeData. ComputeData resolves each 3D pick and sets the
 * flag GetSelections needs before it hands the copies back. The list form of GetTypeList copies
 * the caller's picks, decides on them, writes the resolved readings back and releases the copies.
 */
#include "QELAnnDecisionExpert.h"

#include "QELAnnDecisionTrace.h"
#include "QELAnnOrientation.h"
#include "QELException.h"
#include "QELIGenerSpec.h"
#include "QELTrace.h"

namespace {

// Maps representation codes 1 to 5 to trace text; 0, 6 or any other value reads as "unknown".
const char* RepresentationText(int representation) {
  static const char* const texts[] = {"horizontal view reference", "vertical view reference",
                                      "element reference", "user defined", "true dimension"};
  return representation >= 1 && representation <= 5 ? texts[representation - 1] : "unknown";
}

// Turns the draw item into the base interface that GetRefPlane takes.
QELBaseUnknown_var DrawItemOf(const QELAnn3D2DSelection& selection) {
  QELIDrawItem_var item;
  selection.GetDrawItem(item);
  return QELBaseUnknown_var(item);
}

}  // namespace

QELAnnDecisionExpert::QELAnnDecisionExpert() = default;

QELAnnDecisionExpert::QELAnnDecisionExpert(const QELIView_var& view) : _view(view) {
  QELAnnDecisionTrace().TraPrint(1, ">> Start QELAnnDecisionExpert::QELAnnDecisionExpert");
  if (_view) {
    QELIGenerSpec_var spec = _view->GetGenerSpec();
    // Without a view or its generative spec the projection plane keeps its default value.
    if (spec) _projectionPlane = spec->GetPlanProj();
  }
  QELAnnDecisionTrace().TraPrint(1, ">> End   QELAnnDecisionExpert::QELAnnDecisionExpert");
}

QELAnnDecisionExpert::QELAnnDecisionExpert(const QELIView_var& view, int nbSelection,
                                           QELAnn3D2DSelection** selections)
    : QELAnnDecisionExpert(view) {
  if (_view) _viewType = _view->GetViewType();
  // ExtractData clears this unless every pick has a draw item, the view type is kIsometricView and
  // a reference plane is found.
  _drawItemFlag = 1;
  QELAnnDecisionTrace().TraPrint(2, ">> Number of selection = %d", nbSelection);
  // A null array or a count of zero takes no copies.
  if (selections && nbSelection > 0) TakeSelections(nbSelection, selections);
}

QELAnnDecisionExpert::QELAnnDecisionExpert(const QELAnnDecisionExpert& other) {
  CopySettings(other);
}

QELAnnDecisionExpert& QELAnnDecisionExpert::operator=(const QELAnnDecisionExpert& other) {
  if (this != &other) CopySettings(other);
  return *this;
}

QELAnnDecisionExpert::~QELAnnDecisionExpert() = default;

// The copy has the settings and the count, not the working selections: a decision is
// made afresh on the caller's picks.
void QELAnnDecisionExpert::CopySettings(const QELAnnDecisionExpert& other) {
  _view = other._view;
  _viewType = other._viewType;
  _projectionPlane = other._projectionPlane;
  _nbSelection = other._nbSelection;
  _drawItemFlag = other._drawItemFlag;
  // Cleared so that GetSelections fails on the copy until ComputeData runs again.
  _dataComputed = 0;
  _measPlaneFlag = other._measPlaneFlag;
  _measPlane = other._measPlane;
  _mode = other._mode;
  _representation = other._representation;
  ReleaseSelections();
}

// Replaces any earlier copies. A null pick becomes a default selection so index i still matches
// pick i; reports and readings are reset to count entries.
void QELAnnDecisionExpert::TakeSelections(int count, QELAnn3D2DSelection* const* selections) {
  _selections.clear();
  for (int i = 0; i < count; ++i)
    _selections.push_back(selections[i] ? std::make_unique<QELAnn3D2DSelection>(*selections[i])
                                        : std::make_unique<QELAnn3D2DSelection>());
  _reports.assign(count, QELAnnReport());
  _readings.assign(count, {});
  _nbSelection = count;
}

// The count and settings are kept; only the working data goes.
void QELAnnDecisionExpert::ReleaseSelections() {
  _selections.clear();
  _reports.clear();
  _readings.clear();
  _solutions.clear();
}

HRESULT QELAnnDecisionExpert::GetNbSelection(int& count) const {
  count = _nbSelection;
  return S_OK;
}

HRESULT QELAnnDecisionExpert::GetSelections(QELAnn3D2DSelection** selections) const {
  // The list form hands its working copies back to the command and keeps none.
  if (!_dataComputed || !selections || _selections.empty()) return E_FAIL;
  for (std::size_t i = 0; i < _selections.size(); ++i) {
    // The caller's array needs a non-null entry per copy; on a null entry E_FAIL returns with
    // earlier entries already overwritten.
    if (!selections[i]) return E_FAIL;
    *selections[i] = *_selections[i];
  }
  return S_OK;
}

HRESULT QELAnnDecisionExpert::SetMode(QELDrwDimMode mode) {
  _mode = mode;
  return S_OK;
}

HRESULT QELAnnDecisionExpert::GetMode(QELDrwDimMode& mode) const {
  mode = _mode;
  return S_OK;
}

HRESULT QELAnnDecisionExpert::SetRepresentation(QELDrwDimRepresentation representation,
                                                const QELMathPlane* plane) {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(1, ">> Start QELAnnDecisionExpert::SetRepresentation");
  trace.TraPrint(2, ">> Representation mode: %s", RepresentationText(representation));
  HRESULT result = S_OK;
  // Codes 1 to 4 need no plane and drop any measured plane.
  if (representation >= 1 && representation <= 4) {
    _representation = representation;
    _measPlaneFlag = 0;
  } else if (representation == QELDrwDimReprTrueLength && plane) {
    _representation = representation;
    _measPlaneFlag = 1;
    _measPlane = *plane;
  } else if (representation == QELDrwDimReprTrueLength) {
    // With no plane given, a true dimension computes one from the picks; on failure the
    // representation is left as it was.
    result = DefaultMeasuredPlane();
  } else {
    // Any other code fails and leaves the settings unchanged.
    result = E_FAIL;
  }
  trace.TraPrint(1, ">> End   QELAnnDecisionExpert::SetRepresentation");
  return result;
}

// A true dimension without a given plane measures in the plane the picked items define.
HRESULT QELAnnDecisionExpert::DefaultMeasuredPlane() {
  QELTrace& trace = QELAnnDecisionTrace();
  trace.TraPrint(2, ">> Compute the measured plane by default: ");
  // The default plane needs one or two picks, with a working copy for each.
  if (_nbSelection < 1 || _nbSelection > 2 || _selections.size() != std::size_t(_nbSelection)) {
    trace.TraPrint(2, "INVALID NUMBER OF ELEMENTS");
    return E_FAIL;
  }
  QELMathPlane plane;
  const QELBaseUnknown_var second =
      _nbSelection == 2 ? DrawItemOf(*_selections[1]) : QELBaseUnknown_var();
  const HRESULT result =
      _nbSelection == 2 ? GetRefPlane(_projectionPlane, DrawItemOf(*_selections[0]), second, plane)
                        : GetRefPlane(_projectionPlane, DrawItemOf(*_selections[0]), plane);
  if (FAILED(result)) {
    trace.TraPrint(2, "FAILED");
    return result;
  }
  trace.TraPrint(2, "SUCCEEDED");
  // Only a found plane switches to the true dimension.
  _representation = QELDrwDimReprTrueLength;
  _measPlaneFlag = 1;
  _measPlane = plane;
  return result;
}

// Needs a working copy for every counted pick; fills each report's type and info.
void QELAnnDecisionExpert::ReadData() {
  for (int i = 0; i < _nbSelection; ++i) {
    _selections[i]->GetType(_reports[i].type);
    _selections[i]->GetInfo(_reports[i].info);
  }
}

HRESULT QELAnnDecisionExpert::ComputeData(unsigned char force2D) {
  QELTrace& trace = QELAnnDecisionTrace();
  try {
    // An exception from any pick stops the loop with E_FAIL; reports of earlier picks stay written
    // and _dataComputed is not set.
    for (int i = 0; i < _nbSelection; ++i) {
      ComputeSelection(i, force2D);
      // With a measured plane the 2D type is read in that plane.
      _selections[i]->Get2DType(_reports[i].first2DType, _measPlaneFlag);
      trace.TraPrint(4, ">> Read the 2D type: %s", QELAnn2DTypeName(_reports[i].first2DType));
      trace.TraPrint(4, "SUCCEEDED");
    }
  } catch (QELException& error) {  // released with the exception
    trace.TraPrint(2, "FAILED");
    return E_FAIL;
  }
  _dataComputed = 1;
  return S_OK;
}

// Resolves the 3D reading of a 3D pick for the current representation: a pick not yet
// seen in 2D may be taken as drawn (force2D); one already seen keeps its 3D reading.
void QELAnnDecisionExpert::ComputeSelection(int i, unsigned char force2D) {
  QELAnnReport& report = _reports[i];
  QELAnn3D2DSelection& selection = *_selections[i];
  // 2D picks keep their reading.
  if (report.type != QELAnnType3D) return;
  QELAnn2DType kind = QELAnn2DNone;
  selection.Get2DType(kind, _measPlaneFlag);
  // Forcing only applies to a pick with no 2D type yet.
  const unsigned char force = kind == QELAnn2DNone ? force2D : 0;
  if (_measPlaneFlag)
    selection.FormatReliantData(_view, _representation, _measPlane, force, QELAnn3DNone);
  else
    selection.FormatReliantData(_view, _representation, force, QELAnn3DNone);
  // Formatting may change such a pick's type, so the report reads it again.
  if (kind == QELAnn2DNone) selection.GetType(report.type);
  QELTrace& trace = QELAnnDecisionTrace();
  selection.Get3DType(report.type3D);
  trace.TraPrint(4, ">> Read the 3D type: %s", QELAnn3DTypeName(report.type3D));
  selection.GetCuttingProfile(report.cuttingProfile, report.axisInSection);
  trace.TraPrint(4, ">> Read the cutting profile");
}

void QELAnnDecisionExpert::GetTypeList(const QELRawCollPV& selections, QELDrwDimMode mode,
                                       QELDrwDimRepresentation representation, int& preferred,
                                       QELRawCollint& types, unsigned char force2D) {
  std::vector<QELAnn3D2DSelection*> picks;
  // The raw collection counts from 1.
  for (int i = 1; i <= selections.Size(); ++i)
    picks.push_back(static_cast<QELAnn3D2DSelection*>(selections[i]));
  TakeSelections(static_cast<int>(picks.size()), picks.data());
  // A null plane makes a true dimension compute its default plane from these copies.
  SetRepresentation(representation, nullptr);
  SetMode(mode);
  GetTypeList(preferred, types, force2D);
  // The command's picks take the reading the decision resolved.
  for (std::size_t i = 0; i < picks.size(); ++i)
    if (picks[i]) *picks[i] = *_selections[i];
  // Clears the working data; only the count and settings remain.
  ReleaseSelections();
}
