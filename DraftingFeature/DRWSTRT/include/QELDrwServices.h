// The services of the drawing an object belongs to, reachable from any object of it.
#pragma once

#include "QELIContainer.h"
#include "QELIDrawing.h"
#include "QELIDrawingServices.h"
#include "QELUnicodeString.h"
#include "QELVar.h"

class QELDocument;
class QELDrwCoordConverter;

// An empty handle gives the session's drawing container; a container gives itself
// and a feature its feature container; anything else an empty handle.
QELIContainer_var DRW_GET_CONTAINER(const QELBaseUnknown_var& object);
QELIDrawingServices_var DRW_GET_DRAWING_SERVICES(const QELBaseUnknown_var& object);
// The drawing root of a document, through its drafting document services; empty for a
// document that is no drawing (or for none).
QELIDrawing_var DRW_GET_DRAWING(QELDocument* document);
// Owned by the services; null without services.
QELDrwCoordConverter* DRW_GET_CONVERTER(const QELBaseUnknown_var& object);
void DRW_SET_CONVERTER(const QELBaseUnknown_var& object, QELDrwCoordConverter* converter);
// "ANSI" when the object's drawing has no services.
QELUnicodeString DRW_GET_STANDARD(const QELBaseUnknown_var& object);
void DRW_SET_STANDARD(const QELBaseUnknown_var& object, const QELUnicodeString& standard);
