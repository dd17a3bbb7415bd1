// The element factory of a generative view feature: the one place that makes its
// generated edges and shapes and its transformation and product records, attaches them
// to the feature's lists and announces them (detached items excepted).
#pragma once

#include "QELInterface.h"
#include "QELMathTransformation.h"

class QELIDrawItem_var;
class QELIDrawShape_var;
class QELIProduct_var;
class QELISpecObject_var;
class QELIView_var;
class QELPCurve;

QEL_DEFINE_IID(QELIDrwHLREltFactory, "22D9628A-386E-11D3-A874-006094EB7DB1");

class QELIDrwHLREltFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwHLREltFactory, QELBaseUnknown)
  // curve may be null (an edge with a kind but no geometry); curveType carries no
  // behaviour. Throws the QELDrwError "Creation of GenItem failed" when the new item does
  // not answer its interface.
  virtual QELIDrawItem_var CreateDrawEdge(QELPCurve* curve, int curveType, const char* kind,
                                          const QELIView_var& view) = 0;
  virtual QELIDrawItem_var CreateEmptyDrawEdge(const QELIView_var& view) = 0;
  // counts and coordinates (u, v pairs) pass to the shape with the call: their maker
  // does not free them. unused and kind carry no behaviour.
  virtual QELIDrawShape_var CreateDrawShape(int loops, int* counts, double* coordinates, int unused,
                                            const char* kind, const QELIView_var& view) = 0;
  virtual QELIDrawShape_var CreateEmptyDrawShape(const QELIView_var& view) = 0;
  // Detached items are in no list, registered with nobody and announced to nobody.
  virtual QELIDrawShape_var CreateDetachedDrawShape(int loops, int* counts, double* coordinates,
                                                    int unused, const char* kind,
                                                    const QELIView_var& view) = 0;
  virtual QELIDrawItem_var CreateDetachedDrawEdge(QELPCurve* curve, int curveType, const char* kind,
                                                  const QELIView_var& view) = 0;
  virtual QELISpecObject_var CreateTransfoRecord(QELMathTransformation transformation) = 0;
  virtual QELISpecObject_var CreateProductRecord(const QELIProduct_var& product) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwHLREltFactory, QELBaseUnknown);
