// Stand-ins of the features the default properties serve that do not exist yet: simple
// texts and balloons (late types "DrwSimpleText", "DrwBalloon") answering
// QELIDrwSimpleText, and dimensions ("DrwDimension") answering QELIDrwDimDimension and
// QELIDftDimCumulate from their compiled feature "DimensionEarly" (block "DimInst": the
// dimension type and the constraint; a block "DimCumul" when cumulated). Shared by the
// default-property tests, with the helpers that build them in the sample drawing.
#pragma once

#include "QELDrwSampleDrawing.h"
#include "QELIContainer.h"
#include "QELIDrwDefaultContainer.h"
#include "QELISpecObject.h"

// The default container of the drawing holding container, as both interfaces.
QELIContainer_var DrwDfltContainerOf(const QELIContainer_var& container);
QELIDrwDefaultContainer_var DrwDfltLookupOf(const QELIContainer_var& container);

// A new feature of the draft catalog's type in container.
QELISpecObject_var DrwDfltMake(const QELIContainer_var& container, const char* type);
// The start-up of the type, as the creators of features ask it.
QELISpecObject_var DrwDfltStartUp(const QELIContainer_var& container, const char* type);

// A dimension of that type in container, measuring constraint (may be empty), linked
// to a legacy entity, cumulated on request.
QELISpecObject_var DrwDfltDimension(const QELIContainer_var& container, int type,
                                    const QELISpecObject_var& constraint, bool cumulated = false);
int DrwDfltDimType(const QELISpecObject_var& dimension);
QELISpecObject_var DrwDfltConstraint(const QELISpecObject_var& dimension);
bool DrwDfltHasLegacyLink(const QELISpecObject_var& dimension);

// A light-weight feature whose copy fails, as a copy fails for a component the target
// container cannot hold.
QELISpecObject_var DrwDfltUncopiable(const QELIContainer_var& container);

// The members of container of that type, in listing order.
int DrwDfltCount(const QELIContainer_var& container, const char* type);
