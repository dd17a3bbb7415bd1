// Small services of the drawing, sheet and view code: from a view to its make-up and
// sheet, a selection path for an object, the visualisation told of a view's change,
// a new feature connected to its neighbours' events, a make-up's parameters as
// features, and the instances of 2D details.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELVar.h"

class QELIDftViewMakeUp;
class QELIDrwFactory;
class QELISheet;
class QELI2DDetail;
class QELPathElement;

// S_OK; path receives a new path from the root of the object's owners down to the
// object, which the caller owns (Release).
HRESULT QELCreatePathElem(QELBaseUnknown_var& object, QELPathElement*& path);

// S_OK and the view's make-up with one reference for the caller, or E_FAIL and null.
HRESULT QELFindViewMakeUp(QELIView_var& view, QELIDftViewMakeUp*& makeUp);
// A new view of that type made by the drawing factory with its make-up, placed on the
// sheet at (x, y) with that scale; empty, with nothing left on the sheet, when the
// factory cannot make it or the sheet refuses it.
QELIView_var QELDrwAddPlacedView(QELIDrwFactory* factory, QELISheet* sheet, int type, double x,
                                 double y, double scale);

// E_FAIL when the view has no make-up or the make-up no father; otherwise S_OK, and
// sheet receives the father as a sheet (null when it is not one), with a reference.
HRESULT QELFindSheetFromView(QELIView_var& view, QELISheet*& sheet);

// Tell the visualisation that the view moved (position, scale, angle) or that its
// status changed: the notification goes through the make-up's model events.
HRESULT QELCommitMatrixModification(QELIView_var& view);
HRESULT QELCommitStatusModification(QELIView_var& view);

// Connects a new feature to the events of the objects it is shown with.
HRESULT QELDoVisuConnections(QELBaseUnknown_var& feature);

// The parameter features held by the make-up's "Scale", "Angle", "X" and "Y".
QELISpecObject_var GetScaleAsLiteral(QELIDftViewMakeUp* makeUp);
QELISpecObject_var GetAngleAsLiteral(QELIDftViewMakeUp* makeUp);
QELISpecObject_var GetXAsLiteral(QELIDftViewMakeUp* makeUp);
QELISpecObject_var GetYAsLiteral(QELIDftViewMakeUp* makeUp);

// Appends to list every instance of the detail in its drawing, each with a reference
// the caller releases. E_FAIL for a null detail.
HRESULT QELGetDittosFromDetail(QELI2DDetail* detail, QELListPtrQELBaseUnknown& list);

// cycle becomes 1 when b is a, or holds at any depth an instance of a: placing an
// instance of b inside a would then make a contain itself. E_FAIL when either is null.
HRESULT QELCheckForDetailCycle(QELI2DDetail* a, QELI2DDetail* b, unsigned char& cycle);
