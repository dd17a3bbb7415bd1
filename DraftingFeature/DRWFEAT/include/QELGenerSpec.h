// The generative definition of a view: the plane the model is projected on, the
// 2D-to-3D vector, the generation options and the ordered view-definition operators.
// Everything lives in the view's own attributes and sketch axis.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISketch.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELMathVector2D.h"
#include "QELMetaClass.h"

class QELGenerSpec : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELGenerSpec() = default;
  ~QELGenerSpec() override = default;

  // QELIGenerSpec
  HRESULT SetPlanProj(const QELMathPlane& plane);
  QELMathPlane GetPlanProj();
  HRESULT Set2Dto3DVector(const QELMathVector2D& vector);
  QELMathVector2D Get2Dto3DVector();
  HRESULT GetFilletRep(int& rep);
  HRESULT SetFilletRep(int rep);
  HRESULT GetGenerationOf(const char* typeName, int& flag);
  HRESULT SetGenerationOf(const char* typeName, int flag);
  int GetHiddenLinesMode();
  HRESULT SetHiddenLinesMode(int mode);
  HRESULT AddDetail(const QELISketch_var& sketch, const QELIView_var& calloutView, int quick);
  HRESULT GetDetailGeometry(int unused, QELMathPoint& centre, double& radius, QELMathDirection& normal);
  HRESULT GetDetailSketch(int unused, QELISketch*& sketch, QELMathDirection& normal);
  int GetDetailCount();
  QELISpecObject_var GetDetailOperator();
  HRESULT AddSection(const QELISketch_var& sketch, int depli, int type, const QELMathDirection& direction,
                     const QELIView_var& calloutView);
  HRESULT GetSection(int& count, QELMathPoint*& points, int& depli, QELMathDirection& direction);
  int GetSectionType();
  int HasSection();
  QELISpecObject_var GetSectionOperator();
  HRESULT AddProjection(const QELISketch_var& sketch, const QELMathDirection& direction,
                        const QELIView_var& calloutView);
  int HasProjection();
  QELISpecObject_var GetProjectionOperator();
  HRESULT AddBreakView(QELISketch_var sketchSupport, const QELMathVector2D& direction,
                       QELListValQELBaseUnknown_var lines1, QELListValQELBaseUnknown_var lines2,
                       QELIView_var calloutView);
  QELISpecObject_var GetBreakViewOperator();
  QELMathVector2D GetBreakDirection(HRESULT* result, int unused);

 private:
  // The first operator that answers the interface, in the order they were added.
  QELISpecObject_var FirstOperator(const IID& iid);
  HRESULT AppendOperator(QELBaseUnknown* viewOperator);
};
