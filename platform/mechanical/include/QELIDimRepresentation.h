// QELIDimRepresentation: a constraint seen as a dimension by the mechanical modeler:
// its constraint and elements, its value, its planes and its dimension mathematics.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELString.h"

class QELIDimCst_var;
class QELMathPlane;
class QELDimMath;

QEL_DEFINE_IID(QELIDimRepresentation, "0E4B7F30-6A3C-11D1-A26C-0000F87546FD");

class QELIDimRepresentation : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDimRepresentation, QELBaseUnknown)
  virtual QELIDimCst_var UnderlyingConstraint() = 0;
  // The constraint's three elements, read in the given container.
  virtual int GetParents(QELBaseUnknown_var container, QELBaseUnknown_var& element1,
                         QELBaseUnknown_var& element2, QELBaseUnknown_var& element3) = 0;
  virtual QELString GetCstMode() = 0;
  virtual int GetCstType() = 0;
  virtual int GetCstStatus() = 0;
  virtual void GetSupportPlane(QELMathPlane& plane) = 0;
  // The index names a dimension mathematics of the representation, as in GetDimMath.
  virtual int GetValue(int index, double& value) = 0;
  virtual int GetMeasuredElements(int index, QELListValQELBaseUnknown_var& elements) = 0;
  virtual void GetDimMath(int index, QELDimMath& dimMath) = 0;
  virtual int GetNumberOfDimMath() = 0;
  virtual void GetVisualizationPlane(QELMathPlane& plane) = 0;
  virtual int GetMeasureType() = 0;
  virtual int GetTag(int index) = 0;
};

QEL_DECLARE_HANDLE(QELIDimRepresentation, QELBaseUnknown);
