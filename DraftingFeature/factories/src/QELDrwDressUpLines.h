// The steps the axis-line, centre-line and thread factories share.
#pragma once

#include <functional>

#include "QELDrwGenericFactory.h"
#include "QELDrwRealReference.h"
#include "QELIView.h"

namespace qel_drw_dressup_lines {

// The reference the picked element stands for; empty when it resolves to nothing.
QELISpecObject_var Resolve(QELDrwAxisLineType type, const QELBaseUnknown_var& element,
                           const QELIContainer_var& container, const QELIView_var& view);
// Appends the line to the view's dress-up list of axis and centre lines.
void AddToDressUp(const QELIView_var& view, const QELISpecObject_var& line);
// Runs the line's build, when it has one.
void Build(const QELISpecObject_var& line);
// How generated dress-up lines are drawn: thickness 1, line type 4, black.
void SetLineProperties(const QELISpecObject_var& line);
// Takes a line made for nothing out of the model again.
void Discard(const QELISpecObject_var& line);

// A centre line or thread on the element, turned by the direction element when one is
// given; parameters, when given, runs on the new line before its build. Empty, leaving
// nothing made, when the element does not resolve, the context is no view or the line's
// geometry cannot be computed. Default copies keep their line properties unless
// alwaysDrawn.
QELISpecObject_var CreateCentredLine(
    QELDrwGenericFactory& factory, QELDrwAxisLineType type, const QELIView_var& view,
    const QELBaseUnknown_var& element, const QELBaseUnknown_var& direction,
    const std::function<void(const QELISpecObject_var&)>& parameters, bool alwaysDrawn);

}  // namespace qel_drw_dressup_lines
