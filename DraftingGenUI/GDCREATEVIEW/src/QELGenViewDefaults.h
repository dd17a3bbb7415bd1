// What the view creation asks of a drawing's defaults: whether a view's properties were
// set as default ("View" in the context "Sheet"), in which case new views keep the
// default scale instead of taking the sheet's.
#pragma once

class QELIDrawing;

// 1 when the drawing's default container holds a default view, 0 when it holds none,
// -1 when the drawing has no default container to ask.
int QELGenViewDefaultViewState(QELIDrawing* drawing);
