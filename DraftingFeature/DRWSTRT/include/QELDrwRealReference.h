// The reference an axis line, a centre line or a thread points at, made from a picked
// element: a connector to a face of revolution for a generated edge, a connector to
// the picked element for a path object, the element itself otherwise.
#pragma once

#include "QELAnnViewing.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELIView.h"

// The kind of dress-up element a reference is resolved for.
enum QELDrwAxisLineType {
  QELDrwAxisLineType_AxisLine = 1,
  QELDrwAxisLineType_CenterLine = 2,
  QELDrwAxisLineType_Thread = 3
};

// Always 0. reference is emptied first (unless element is empty) and stays empty when
// nothing is found. For a generated edge, mode 0 chooses a face of revolution seen
// side-on (axis line) or end-on (centre line, thread); mode 1 the first provenance
// face seen as a line or a circle. container is where connectors are made; viewing is
// not written.
int GetRealReference(QELDrwAxisLineType type, const QELBaseUnknown_var& element,
                     const QELIContainer_var& container, const QELIView_var& view,
                     QELISpecObject_var& reference, QELAnnViewing& viewing, int mode);
