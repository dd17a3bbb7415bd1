// The element factory of a generative view feature ("HlrViewFeat"): makes its generated
// edges and shapes and its transformation and product records in the feature's
// light-weight container, lists them on the feature and announces the attached ones.
#pragma once

#include "QELBaseUnknown.h"
#include "QELEarlySpecAttr.h"
#include "QELMathTransformation.h"

class QELIDrawItem_var;
class QELIDrawShape_var;
class QELIProduct_var;
class QELISpecObject_var;
class QELIView_var;
class QELPCurve;

class QELDrwHLRFactory : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwHLRFactory();
  ~QELDrwHLRFactory() override;
  QELDrwHLRFactory(const QELDrwHLRFactory&) = delete;
  QELDrwHLRFactory& operator=(const QELDrwHLRFactory&) = delete;

  // QELIDrwHLREltFactory
  QELIDrawItem_var CreateDrawEdge(QELPCurve* curve, int curveType, const char* kind,
                                  const QELIView_var& view);
  QELIDrawItem_var CreateEmptyDrawEdge(const QELIView_var& view);
  QELIDrawShape_var CreateDrawShape(int loops, int* counts, double* coordinates, int unused,
                                    const char* kind, const QELIView_var& view);
  QELIDrawShape_var CreateEmptyDrawShape(const QELIView_var& view);
  QELIDrawShape_var CreateDetachedDrawShape(int loops, int* counts, double* coordinates, int unused,
                                            const char* kind, const QELIView_var& view);
  QELIDrawItem_var CreateDetachedDrawEdge(QELPCurve* curve, int curveType, const char* kind,
                                          const QELIView_var& view);
  QELISpecObject_var CreateTransfoRecord(QELMathTransformation transformation);
  QELISpecObject_var CreateProductRecord(const QELIProduct_var& product);

 private:
  // The extended feature's own container, found on first need: the extension is made
  // before it is bound to its feature.
  QELEarlyFeatContainer* Container();
  HRESULT Append(const char* list, QELBaseUnknown* item);
  void Announce(QELBaseUnknown* item);
  QELIDrawItem_var NewEdge();
  QELIDrawShape_var NewShape();
  static void Shape(const QELIDrawShape_var& shape, int loops, int* counts, double* coordinates);
  static void Edge(const QELIDrawItem_var& edge, QELPCurve* curve, const char* kind);

  QELEarlyFeatContainer _container;
  bool _containerFound = false;
};
