// What the drawing root and the sheet read of a view and of its make-up. The view type
// is asked of the view; the rest is read from the data the view and its make-up keep
// until the interfaces that own them name their operations: the view's "Type", "ViewName",
// "Name", "Lock", "Doc" and "HlrViewattr", the view-name feature's "Ident", the
// generated-view feature's "GeneratedGeometry". Placing a view on its sheet is the
// coordinate converter's.
#pragma once

#include "QELBaseUnknown.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class QELIDftViewMakeUp;

// The view a make-up places, as a feature; empty when it has none.
QELISpecObject_var DrwViewOfMakeUp(QELIDftViewMakeUp* makeUp);
// The make-up behind a feature or object; null when it is none. The caller releases it.
QELIDftViewMakeUp* DrwAsMakeUp(QELBaseUnknown* object);

// The view's type as the view answers it (0 background, 13 main view...); 12 for an
// object that is no view.
int DrwViewType(QELBaseUnknown* view);
// True when the view's "Lock" holds true.
bool DrwViewIsLocked(QELBaseUnknown* view);
// False when the view has no name feature; otherwise true, with the text of its "Ident".
bool DrwViewIdent(QELBaseUnknown* view, QELUnicodeString& ident);
// The text of the view's "Name" parameter; empty without a name feature.
QELUnicodeString DrwViewNameText(QELBaseUnknown* view);

// Why the view's 3D document ("Doc") cannot be reached, as a message naming its file:
// the file is missing or was moved, or the link's own error when the file is there but
// cannot serve; empty when the view links none or its document is found. Asking
// resolves the link, as any reader of it does.
QELUnicodeString DrwViewPartMissing(QELBaseUnknown* view);

// The view's generated-view feature ("HlrViewattr", read as the draft catalog declares
// it); empty when the view has none. Every reader of that attribute goes through here.
QELISpecObject_var DrwGeneratedView(QELBaseUnknown* view);
// The generated-view feature of the view when it holds generated geometry; empty when
// the view was never generated.
QELBaseUnknown_var DrwGeneratedResult(QELBaseUnknown* view);
// The box of a generated-view feature's geometry in view coordinates (xmin, ymin,
// xmax, ymax): the feature's own 2D box (QELIHlrView::GetBox2D), unless a reader is
// installed (tests; null puts the feature's back). No box when the feature has none
// or its box is empty.
using DrwGeneratedBoxReader = bool (*)(QELBaseUnknown* generatedView, double box[4]);
void DrwSetGeneratedBoxReader(DrwGeneratedBoxReader reader);
bool DrwGeneratedBox(QELBaseUnknown* generatedView, double box[4]);
