// The generative definition of a view: its projection plane, its 2D-to-3D vector, the
// generation options, and the detail, section, projection and break-view operators
// that define it.
#pragma once

#include "QELInterface.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"

class QELISketch;
class QELISketch_var;
class QELISpecObject_var;
class QELMathDirection;
class QELMathPlane;
class QELMathPoint;
class QELMathVector2D;

QEL_DEFINE_IID(QELIGenerSpec, "7F883C87-5DF7-0000-0280-030BF0000000");

class QELIGenerSpec : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenerSpec, QELBaseUnknown)
  virtual HRESULT SetPlanProj(const QELMathPlane& plane) = 0;
  virtual QELMathPlane GetPlanProj() = 0;
  virtual HRESULT Set2Dto3DVector(const QELMathVector2D& vector) = 0;
  virtual QELMathVector2D Get2Dto3DVector() = 0;
  virtual HRESULT GetFilletRep(int& rep) = 0;
  virtual HRESULT SetFilletRep(int rep) = 0;
  // typeName: "QELIDrwCenterLine" or "QELIDrwAxisLine".
  virtual HRESULT GetGenerationOf(const char* typeName, int& flag) = 0;
  virtual HRESULT SetGenerationOf(const char* typeName, int flag) = 0;
  virtual int GetHiddenLinesMode() = 0;
  virtual HRESULT SetHiddenLinesMode(int mode) = 0;
  virtual HRESULT AddDetail(const QELISketch_var& sketch, const QELIView_var& calloutView, int quick) = 0;
  virtual HRESULT GetDetailGeometry(int unused, QELMathPoint& centre, double& radius, QELMathDirection& normal) = 0;
  // sketch is handed out with a reference for the caller.
  virtual HRESULT GetDetailSketch(int unused, QELISketch*& sketch, QELMathDirection& normal) = 0;
  virtual int GetDetailCount() = 0;
  virtual QELISpecObject_var GetDetailOperator() = 0;
  virtual HRESULT AddSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction, const QELIView_var& calloutView) = 0;
  // points is allocated for the caller, who frees it.
  virtual HRESULT GetSection(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction) = 0;
  virtual int GetSectionType() = 0;
  virtual int HasSection() = 0;
  virtual QELISpecObject_var GetSectionOperator() = 0;
  virtual HRESULT AddProjection(const QELISketch_var& sketch, const QELMathDirection& direction, const QELIView_var& calloutView) = 0;
  virtual int HasProjection() = 0;
  virtual QELISpecObject_var GetProjectionOperator() = 0;
  virtual HRESULT AddBreakView(QELISketch_var sketchSupport, const QELMathVector2D& direction, QELListValQELBaseUnknown_var lines1, QELListValQELBaseUnknown_var lines2, QELIView_var calloutView) = 0;
  virtual QELISpecObject_var GetBreakViewOperator() = 0;
  // result, when given, receives E_FAIL (and the direction is null) for a view without
  // a broken-view operator, S_OK otherwise.
  virtual QELMathVector2D GetBreakDirection(HRESULT* result, int unused) = 0;
};

QEL_DECLARE_HANDLE(QELIGenerSpec, QELBaseUnknown);
