// The creation of section and projection operators for the view that shows their
// callout, through the drawing factory of that view's container.
#pragma once

#include "QELIProjection.h"
#include "QELISection.h"
#include "QELIView.h"

// Empty when the view is empty, has no container, or the creation fails.
QELISection_var CreateSection(const QELIView_var& view);
QELIProjection_var CreateProjection(const QELIView_var& view);
