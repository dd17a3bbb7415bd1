/*
 * Reaches a drawing's container, drawing root and drawing services from any object, and reads or
 * writes the coordinate converter and drafting standard through those services. Services come from
 * the object's document when the object is linkable and the document offers document services, and
 * otherwise from the feature's container. The converter and standard helpers resolve the services
 * again on each call.
 */
#include "QELDrwServices.h"

#include "QELDocument.h"
#include "QELDrwSession.h"
#include "QELIDftDocumentServices.h"
#include "QELIDrawing.h"
#include "QELILinkableObject.h"
#include "QELISpecObject.h"

QELIContainer_var DRW_GET_CONTAINER(const QELBaseUnknown_var& object) {
  // A null object stands for the session's current drawing container.
  if (!object) return QELDrwSession::GetSession()->GetDrwContainer();
  QELISpecObject_var feature(object);
  if (feature) return QELIContainer_var(feature->GetFeatContainer(), QELAdopt);
  // An object that is not a feature is taken as a container itself; the handle is empty when it is
  // not one.
  return QELIContainer_var(object);
}

QELIDrawingServices_var DRW_GET_DRAWING_SERVICES(const QELBaseUnknown_var& object) {
  if (!object) return QELIDrawingServices_var();
  QELILinkableObject_var linkable(object);
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  void* answer = nullptr;
  if (document && SUCCEEDED(document->QueryInterface(IID_QELIDftDocumentServices, &answer)) && answer) {
    auto* documentServices = static_cast<QELIDftDocumentServices*>(answer);
    void* services = nullptr;
    if (FAILED(documentServices->GetDocumentRoot(IID_QELIDrawingServices, &services))) services = nullptr;
    documentServices->Release();
    // Once the document answers, its root decides: a failed root lookup gives empty services
    // without trying the feature's container.
    return QELIDrawingServices_var(static_cast<QELIDrawingServices*>(services), QELAdopt);
  }
  QELISpecObject_var feature(object);
  if (feature) {
    QELIContainer_var container(feature->GetFeatContainer(), QELAdopt);
    QELIDrawingServices_var services(container);
    if (services) return services;
  }
  // The platform's last resort, the interface {8A87A0AB-24A4-0000-0280-030BF0000000}
  // that leads to another object of the drawing, has no stand-in yet: no object offers it.
  return QELIDrawingServices_var();
}

// The root is adopted from the document services, which are released before the function returns.
QELIDrawing_var DRW_GET_DRAWING(QELDocument* document) {
  void* answer = nullptr;
  if (!document || FAILED(document->QueryInterface(IID_QELIDftDocumentServices, &answer)) || !answer)
    return QELIDrawing_var();
  auto* services = static_cast<QELIDftDocumentServices*>(answer);
  void* drawing = nullptr;
  if (FAILED(services->GetDocumentRoot(IID_QELIDrawing, &drawing))) drawing = nullptr;
  services->Release();
  return QELIDrawing_var(static_cast<QELIDrawing*>(drawing), QELAdopt);
}

QELDrwCoordConverter* DRW_GET_CONVERTER(const QELBaseUnknown_var& object) {
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(object);
  // Null when no drawing services are found.
  return services ? services->GetCoordConverter() : nullptr;
}

void DRW_SET_CONVERTER(const QELBaseUnknown_var& object, QELDrwCoordConverter* converter) {
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(object);
  // Without services, the converter is not set and no error is reported.
  if (services) services->SetCoordConverter(converter);
}

QELUnicodeString DRW_GET_STANDARD(const QELBaseUnknown_var& object) {
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(object);
  // Without drawing services, the standard reads as ANSI.
  return services ? services->GetStandard() : QELUnicodeString("ANSI");
}

void DRW_SET_STANDARD(const QELBaseUnknown_var& object, const QELUnicodeString& standard) {
  QELIDrawingServices_var services = DRW_GET_DRAWING_SERVICES(object);
  // Without services, the standard is not stored.
  if (services) services->SetStandard(standard);
}
