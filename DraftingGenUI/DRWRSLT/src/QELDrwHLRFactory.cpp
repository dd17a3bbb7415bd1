/*
 * Makes the generated edges and shapes of a hidden-line view feature, as a data extension
 * answering QELIDrwHLREltFactory, each item created in the container that Container looks up. The
 * attached creations go through CreateEmptyDrawEdge or CreateEmptyDrawShape, which append the item
 * to the feature's GeneratedGeometry list and connect the feature's model events to it, then fill
 * it through Edge or Shape. The detached ones are only created and filled. Transformation and
 * product records are appended to TransfoList and ProductList.
 */
#include "QELDrwHLRFactory.h"

#include "QELDrwError.h"
#include "QELDrwExternalLink.h"
#include "QELEarlyGenItem.h"
#include "QELEarlyGenShape.h"
#include "QELEarlyTransfo.h"
#include "QELGenDrwTraces.h"
#include "QELIContainer.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIHlrView.h"
#include "QELIModelEvents.h"
#include "QELIProduct.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELPCurve_var.h"
#include "QELTie.h"
#include "TIE_QELIDrwHLREltFactory.h"

QEL_IMPLEMENT_CLASS(QELDrwHLRFactory, QELBaseUnknown, DataExtension, "DraftingGenUI", "HlrViewFeat")
QEL_TIE(QELIDrwHLREltFactory, QELDrwHLRFactory, 5);

namespace {

// Name of the feature attribute that lists the attached edges and shapes.
const char GeneratedGeometry[] = "GeneratedGeometry";

// An item that does not answer its interface cannot be generated geometry: the
// generation stops here (its caller removes what was appended).
void CreationFailed() {
  (new QELDrwError("Creation of GenItem failed", "QELDrwError", DRW_THROW))
      ->Throw(__FILE__, __LINE__, nullptr);
}

}  // namespace

QELDrwHLRFactory::QELDrwHLRFactory() {
  GenDrwRsltTrace().TraPrint(8, "GEN_DRW_RSLT : QELDrwHLRFactory::QELDrwHLRFactory");
}

QELDrwHLRFactory::~QELDrwHLRFactory() {
  GenDrwRsltTrace().TraPrint(7, "GEN_DRW_RSLT : QELDrwHLRFactory::~QELDrwHLRFactory");
}

// The lookup is cached only once a container is found, so a feature without one is asked again on
// the next call; until then the returned pointer addresses a container built from an empty handle.
QELEarlyFeatContainer* QELDrwHLRFactory::Container() {
  if (!_containerFound) {
    QELISpecObject_var feature(GetImpl());
    QELIContainer_var container =
        feature ? QELIContainer_var(feature->GetFeatContainer(), QELAdopt) : QELIContainer_var();
    _container = QELEarlyFeatContainer(container);
    _containerFound = container != nullptr;
  }
  return &_container;
}

// Returns E_FAIL when the feature gives no key for the list name or the item is no spec object,
// and otherwise the result of SetSpecObject. The key is adopted, so its reference goes with the
// handle.
HRESULT QELDrwHLRFactory::Append(const char* list, QELBaseUnknown* item) {
  QELISpecAttrAccess_var access(GetImpl());
  QELISpecAttrKey_var key(access ? access->GetAttrKey(list) : nullptr, QELAdopt);
  QELISpecObject_var feature(item);
  if (!key || !feature) return E_FAIL;
  return access->SetSpecObject(key, feature, 0);
}

// The feature passes on what its new child tells, so the visualisation learns of it.
void QELDrwHLRFactory::Announce(QELBaseUnknown* item) {
  if (QELIModelEvents_var events(GetImpl()); events && item) events->ConnectTo(item->GetImpl());
}

// The handle adopts the creation reference; the conversion gives an empty handle when the item
// does not answer QELIDrawItem. Nothing is appended or announced here.
QELIDrawItem_var QELDrwHLRFactory::NewEdge() {
  QELBaseUnknown_var made(new QELEarlyGenItem(Container()), QELAdopt);
  return QELIDrawItem_var(made);
}

QELIDrawShape_var QELDrwHLRFactory::NewShape() {
  QELBaseUnknown_var made(new QELEarlyGenShape(Container()), QELAdopt);
  return QELIDrawShape_var(made);
}

// Geometry is set only when a curve is given; the edge type is always set, so edge must not be
// empty.
void QELDrwHLRFactory::Edge(const QELIDrawItem_var& edge, QELPCurve* curve, const char* kind) {
  if (curve) edge->SetGeom(QELPCurve_var(curve));
  edge->SetEdgeType(kind);
}

// The arrays pass to the shape, which frees them.
void QELDrwHLRFactory::Shape(const QELIDrawShape_var& shape, int loops, int* counts,
                             double* coordinates) {
  shape->SetContours(loops, counts, coordinates);
}

// ---------------------------------------------------------------- QELIDrwHLREltFactory

QELIDrawItem_var QELDrwHLRFactory::CreateEmptyDrawEdge(const QELIView_var&) {
  // The item is appended before its interface is checked, and Append's result is not read. Only
  // edges are added to the HLR view's draw items, and only when the feature answers QELIHlrView.
  QELBaseUnknown_var made(new QELEarlyGenItem(Container()), QELAdopt);
  Append(GeneratedGeometry, made);
  QELIDrawItem_var edge(made);
  if (!edge) {
    CreationFailed();
    return {};
  }
  if (QELIHlrView_var generative(GetImpl()); generative) generative->AddDrawItem(edge);
  Announce(edge);
  return edge;
}

QELIDrawItem_var QELDrwHLRFactory::CreateDrawEdge(QELPCurve* curve, int, const char* kind,
                                                  const QELIView_var& view) {
  // The int argument is not read, and CreateEmptyDrawEdge does not read the view.
  QELIDrawItem_var edge = CreateEmptyDrawEdge(view);
  if (edge) Edge(edge, curve, kind);
  return edge;
}

QELIDrawShape_var QELDrwHLRFactory::CreateEmptyDrawShape(const QELIView_var&) {
  QELBaseUnknown_var made(new QELEarlyGenShape(Container()), QELAdopt);
  Append(GeneratedGeometry, made);
  QELIDrawShape_var shape(made);
  if (!shape) {
    CreationFailed();
    return {};
  }
  Announce(shape);
  return shape;
}

QELIDrawShape_var QELDrwHLRFactory::CreateDrawShape(int loops, int* counts, double* coordinates,
                                                    int, const char*, const QELIView_var& view) {
  QELIDrawShape_var shape = CreateEmptyDrawShape(view);
  if (shape) Shape(shape, loops, counts, coordinates);
  return shape;
}

// No shape takes the arrays on this path, so they are freed here before the error is raised.
QELIDrawShape_var QELDrwHLRFactory::CreateDetachedDrawShape(int loops, int* counts,
                                                            double* coordinates, int, const char*,
                                                            const QELIView_var&) {
  QELIDrawShape_var shape = NewShape();
  if (!shape) {
    delete[] counts;
    delete[] coordinates;
    CreationFailed();
    return {};
  }
  Shape(shape, loops, counts, coordinates);
  return shape;
}

QELIDrawItem_var QELDrwHLRFactory::CreateDetachedDrawEdge(QELPCurve* curve, int, const char* kind,
                                                          const QELIView_var&) {
  QELIDrawItem_var edge = NewEdge();
  if (!edge) {
    CreationFailed();
    return {};
  }
  Edge(edge, curve, kind);
  return edge;
}

QELISpecObject_var QELDrwHLRFactory::CreateTransfoRecord(QELMathTransformation transformation) {
  auto* record = new QELEarlyTransfo(Container());
  QELISpecObject_var made(static_cast<QELBaseUnknown*>(record));
  record->Release();  // the handle and the container hold it
  // The transformation is set before the record is appended; Append's result is not read, so the
  // record is returned even when the append fails.
  record->SetTransformation(transformation);
  Append("TransfoList", made);
  return made;
}

QELISpecObject_var QELDrwHLRFactory::CreateProductRecord(const QELIProduct_var& product) {
  auto* link = new QELDrwExternalLink(0, Container());
  QELISpecObject_var made(static_cast<QELBaseUnknown*>(link));
  link->Release();  // the handle and the container hold it
  link->SetProduct(product);
  // As with transformations, the link is returned even if the append fails.
  Append("ProductList", made);
  return made;
}
