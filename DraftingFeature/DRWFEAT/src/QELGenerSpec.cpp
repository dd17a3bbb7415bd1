/*
 * Gives a view feature its generation interface. Detail, section, projection and break-view
 * operators are made by the drawing factory of a feature's container, appended to the view's
 * "Operator" list, and found again as the first list entry that answers the wanted interface. The
 * projection plane is stored as the view sketch's absolute axis and the 2D-to-3D vector as two
 * real attributes. The fillet, hidden-line and line-generation settings are integer attributes
 * with defaults when missing. Failures to make a section, projection or break view, and a missing
 * section, are printed on the DRWERROR trace.
 */
#include "QELGenerSpec.h"

#include <cstring>
#include <string>

#include "QELDrwCoordConverter.h"
#include "QELDrwFeatTrace.h"
#include "QELDrwOperatorFactories.h"
#include "QELDrwOperatorSupport.h"
#include "QELDrwServices.h"
#include "QELIDetail.h"
#include "QELIDrwBreakView.h"
#include "QELIDrwBrokenLines.h"
#include "QELIDrwFactory.h"
#include "QELIGenerSpec.h"
#include "QELIProjection.h"
#include "QELISection.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELTrace.h"
#include "TIE_QELIGenerSpec.h"

QEL_IMPLEMENT_CLASS(QELGenerSpec, QELBaseUnknown, DataExtension, "DraftingFeature", "View")
QEL_TIE(QELIGenerSpec, QELGenerSpec, 6);

namespace op = QELDrwOperatorSupport;

namespace {

// Created on first use and kept for the program's life; every error message below goes through it.
QELTrace& DrwErrorTrace() {
  static QELTrace* trace = new QELTrace("DRWERROR", "[DRWERROR] ", "STDERR", 1024);
  return *trace;
}

// "GenCenterLine" or "GenAxisLine" for the two line interfaces; empty for any other name.
std::string GenerationAttribute(const char* typeName) {
  // Only these two names pass; skipping the seven-character prefix keeps the rest, e.g.
  // "QELIDrwAxisLine" gives "GenAxisLine".
  if (!typeName || (std::strcmp(typeName, "QELIDrwCenterLine") != 0 && std::strcmp(typeName, "QELIDrwAxisLine") != 0))
    return {};
  return std::string("Gen") + (typeName + 7);
}

// Empty when the feature has no container or its container has no drawing factory.
QELIDrwFactory_var FactoryOf(QELBaseUnknown* feature) {
  QELIContainer_var container = DRW_GET_CONTAINER(QELBaseUnknown_var(feature));
  return QELIDrwFactory_var(container);
}

}  // namespace

// Uses the factory of the view passed in, which callers below give as the callout view. The
// returned reference is adopted rather than added to; empty on any failure.
QELISection_var CreateSection(const QELIView_var& view) {
  if (!view) return {};
  QELIDrwFactory_var factory = FactoryOf(view);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateSection(view, IID_QELISection, &made)) || !made) return {};
  return QELISection_var(static_cast<QELISection*>(made), QELAdopt);
}

QELIProjection_var CreateProjection(const QELIView_var& view) {
  if (!view) return {};
  QELIDrwFactory_var factory = FactoryOf(view);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateProjection(view, IID_QELIProjection, &made)) || !made) return {};
  return QELIProjection_var(static_cast<QELIProjection*>(made), QELAdopt);
}

// The reference QueryInterface returns is released at once, as it only tests the interface. List
// order decides which operator wins when several answer.
QELISpecObject_var QELGenerSpec::FirstOperator(const IID& iid) {
  for (const QELISpecObject_var& item : op::GetList(GetImpl(), "Operator")) {
    void* answer = nullptr;
    if (SUCCEEDED(item->QueryInterface(iid, &answer)) && answer) {
      static_cast<QELBaseUnknown*>(answer)->Release();
      return item;
    }
  }
  return {};
}

HRESULT QELGenerSpec::AppendOperator(QELBaseUnknown* viewOperator) {
  return op::AppendToList(GetImpl(), "Operator", viewOperator);
}

// The plane's origin and its two directions become the absolute axis of the view's sketch; E_FAIL
// when the view is not a sketch.
HRESULT QELGenerSpec::SetPlanProj(const QELMathPlane& plane) {
  QELISketch_var sketch(GetImpl());
  if (!sketch) return E_FAIL;
  double o[3], u[3], v[3];
  plane.GetOrigin().GetCoord(o[0], o[1], o[2]);
  plane.GetFirstDirection().GetCoord(u[0], u[1], u[2]);
  plane.GetSecondDirection().GetCoord(v[0], v[1], v[2]);
  HRESULT rc = sketch->SetAbsolutAxis(o, u, v);
  DrwFeatTrace().TraPrint("QELGenerSpec::SetPlanProj fin");
  return rc;
}

QELMathPlane QELGenerSpec::GetPlanProj() {
  QELMathPlane plane;
  op::SketchPlane(QELISketch_var(GetImpl()), plane);
  return plane;
}

// Both components are written even when the first fails; the first failure is returned, else the
// second's result.
HRESULT QELGenerSpec::Set2Dto3DVector(const QELMathVector2D& vector) {
  HRESULT x = op::SetReal(GetImpl(), "vector2Dx", vector.GetX());
  HRESULT y = op::SetReal(GetImpl(), "vector2Dy", vector.GetY());
  DrwFeatTrace().TraPrint("QELGenerSpec::Set2Dto3DVector fin");
  return FAILED(x) ? x : y;
}

// A missing component reads as 0.
QELMathVector2D QELGenerSpec::Get2Dto3DVector() {
  return QELMathVector2D(op::GetReal(GetImpl(), "vector2Dx", 0.0), op::GetReal(GetImpl(), "vector2Dy", 0.0));
}

// Defaults to 1 when the attribute is missing; always returns S_OK.
HRESULT QELGenerSpec::GetFilletRep(int& rep) {
  rep = op::GetInteger(GetImpl(), "FilletRep", 1);
  return S_OK;
}

HRESULT QELGenerSpec::SetFilletRep(int rep) {
  op::SetInteger(GetImpl(), "FilletRep", rep);
  return S_OK;
}

// E_FAIL for any type other than the two line interfaces. A missing generation attribute reads as
// 1, so generation is on by default.
HRESULT QELGenerSpec::GetGenerationOf(const char* typeName, int& flag) {
  std::string name = GenerationAttribute(typeName);
  if (name.empty()) return E_FAIL;
  flag = op::GetInteger(GetImpl(), name.c_str(), 1);
  return S_OK;
}

// The boolean attribute is added to the view feature the first time it is set. E_FAIL for an
// unknown type name or when no key can be had.
HRESULT QELGenerSpec::SetGenerationOf(const char* typeName, int flag) {
  std::string name = GenerationAttribute(typeName);
  QELSpecObject* view = op::Feature(GetImpl());
  if (name.empty() || !view) return E_FAIL;
  QELISpecAttrKey_var key(view->GetAttrKey(name.c_str()), QELAdopt);
  if (!key) key = QELISpecAttrKey_var(view->AddAttribute(name.c_str(), QELAttrKind::Boolean, QELAttrKind::None), QELAdopt);
  return key ? view->SetInteger(key, flag, 0) : E_FAIL;
}

// 0 when the attribute is missing.
int QELGenerSpec::GetHiddenLinesMode() { return op::GetInteger(GetImpl(), "HiddenLinesMode", 0); }

HRESULT QELGenerSpec::SetHiddenLinesMode(int mode) { return op::SetInteger(GetImpl(), "HiddenLinesMode", mode); }

// quick picks the quick detail. A call that succeeds without an object still fails with E_FAIL.
// Here the factory is this view's, not the callout view's.
HRESULT QELGenerSpec::AddDetail(const QELISketch_var& sketch, const QELIView_var& calloutView, int quick) {
  QELIDrwFactory_var factory = FactoryOf(GetImpl());
  if (!factory) return E_FAIL;
  void* made = nullptr;
  HRESULT rc = quick ? factory->CreateQuickDetail(sketch, calloutView, IID_QELISpecObject, &made)
                     : factory->CreateDetail(sketch, calloutView, IID_QELISpecObject, &made);
  if (FAILED(rc) || !made) return FAILED(rc) ? rc : E_FAIL;
  QELISpecObject_var detail(static_cast<QELISpecObject*>(made), QELAdopt);
  return AppendOperator(detail);
}

// The first argument is ignored and the first detail operator used. Without a circle in its
// sketch, radius stays 0 and centre is untouched, and S_OK is still returned.
HRESULT QELGenerSpec::GetDetailGeometry(int, QELMathPoint& centre, double& radius, QELMathDirection& normal) {
  radius = 0.0;
  QELIDetail_var detail(GetDetailOperator());
  if (!detail) return E_FAIL;
  normal = detail->GetNormal();
  double at[2], r = 0.0;
  if (op::LastCircle(detail->GetSketch(), at, r)) {
    radius = r;
    // The profile is drawn in the view that shows the callout.
    QELDrwCoordConverter converter(detail->GetCalloutView());
    centre = converter.ViewToSpace(QELMathPoint2D(at[0], at[1]));
  }
  return S_OK;
}

// The sketch comes with a reference for the caller to release, or is null when the detail has no
// profile; the first argument is ignored.
HRESULT QELGenerSpec::GetDetailSketch(int, QELISketch*& sketch, QELMathDirection& normal) {
  QELIDetail_var detail(GetDetailOperator());
  if (!detail) return E_FAIL;
  QELISketch_var profile = detail->GetSketch();
  sketch = profile;
  if (sketch) sketch->AddRef();
  normal = detail->GetNormal();
  return S_OK;
}

// Counts every detail operator, whereas the detail getters above use only the first.
int QELGenerSpec::GetDetailCount() {
  int count = 0;
  for (const QELISpecObject_var& item : op::GetList(GetImpl(), "Operator"))
    if (QELIDetail_var(item)) ++count;
  return count;
}

QELISpecObject_var QELGenerSpec::GetDetailOperator() { return FirstOperator(IID_QELIDetail); }

// The section is made through the callout view's factory and appended before its profile is set,
// so a failing SetSection leaves it in the list.
HRESULT QELGenerSpec::AddSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction,
                                 const QELIView_var& calloutView) {
  QELISection_var section = CreateSection(calloutView);
  if (!section) {
    DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::AddSection -----> Erreur creation de section");
    return E_FAIL;
  }
  HRESULT rc = AppendOperator(section);
  if (FAILED(rc)) return rc;
  return section->SetSection(sketch, depli, type, direction);
}

// count and points come from the section operator's profile; count stays 0 when the view has no
// section.
HRESULT QELGenerSpec::GetSection(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction) {
  count = 0;
  QELISection_var section(GetSectionOperator());
  if (!section) {
    DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::GetSection -----> Erreur recuperation operateur section");
    return E_FAIL;
  }
  return section->GetProfile(count, points, depli, direction);
}

// 0, with an error trace, when the view has no section.
int QELGenerSpec::GetSectionType() {
  QELISection_var section(GetSectionOperator());
  if (!section) {
    DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::GetSection -----> Erreur recuperation operateur section");
    return 0;
  }
  return section->GetType();
}

// Returns 0 and prints an error trace when there is none, so every check on a view without a
// section logs.
int QELGenerSpec::HasSection() {
  if (GetSectionOperator()) return 1;
  DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::GetSection -----> Erreur recuperation operateur section");
  return 0;
}

QELISpecObject_var QELGenerSpec::GetSectionOperator() { return FirstOperator(IID_QELISection); }

// Like AddSection: made through the callout view's factory, appended, then given its sketch and
// direction.
HRESULT QELGenerSpec::AddProjection(const QELISketch_var& sketch, const QELMathDirection& direction,
                                    const QELIView_var& calloutView) {
  QELIProjection_var projection = CreateProjection(calloutView);
  if (!projection) {
    DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::AddProjection -----> Erreur creation de projection");
    return E_FAIL;
  }
  HRESULT rc = AppendOperator(projection);
  if (FAILED(rc)) return rc;
  return projection->SetProjection(sketch, direction);
}

int QELGenerSpec::HasProjection() { return GetProjectionOperator() ? 1 : 0; }

QELISpecObject_var QELGenerSpec::GetProjectionOperator() { return FirstOperator(IID_QELIProjection); }

// The last argument is unused. The break view is appended before its direction is set. Broken
// lines are added only if the factory makes them, and failing to make them does not fail the call.
HRESULT QELGenerSpec::AddBreakView(QELISketch_var sketchSupport, const QELMathVector2D& direction,
                                   QELListValQELBaseUnknown_var lines1, QELListValQELBaseUnknown_var lines2,
                                   QELIView_var) {
  QELIDrwFactory_var factory = FactoryOf(GetImpl());
  void* made = nullptr;
  HRESULT rc = factory ? factory->CreateBreakView(sketchSupport, IID_QELIDrwBreakView, &made) : E_FAIL;
  if (FAILED(rc)) {
    DrwErrorTrace().TraPrint("DRWERROR : QELGenerSpec::AddBreakView : creation de break view");
    return rc;
  }
  if (!made) return E_FAIL;
  QELIDrwBreakView_var breakView(static_cast<QELIDrwBreakView*>(made), QELAdopt);
  rc = AppendOperator(breakView);
  if (FAILED(rc)) return rc;
  breakView->SetDirection(direction);

  made = nullptr;
  if (SUCCEEDED(factory->CreateBrokenLines(lines1, lines2, IID_QELIDrwBrokenLines, &made)) && made) {
    QELIDrwBrokenLines_var brokenLines(static_cast<QELIDrwBrokenLines*>(made), QELAdopt);
    // The broken lines take their two lists through their own operation, which their
    // implementation has not named yet.
    breakView->AddBrokenLines(brokenLines);
  }
  return S_OK;
}

QELISpecObject_var QELGenerSpec::GetBreakViewOperator() { return FirstOperator(IID_QELIDrwBreakView); }

// result is optional and the second argument is unused. Without a break view the direction is a
// default vector.
QELMathVector2D QELGenerSpec::GetBreakDirection(HRESULT* result, int) {
  QELIDrwBreakView_var breakView(GetBreakViewOperator());
  if (result) *result = breakView ? S_OK : E_FAIL;
  return breakView ? breakView->GetDirection() : QELMathVector2D();
}
