// Updates the views of a sheet, which generates them: the one entry point a program
// calls to bring a set of views up to date, with the time each view took.
//
// Sequential: the views are updated one after another, in the order given, each
// exactly as its own update does. Otherwise the hidden-line computations of the views
// run side by side: first, in view order on the calling thread, each view that is not
// up to date gets its generative feature and its build runs up to a prepared
// hidden-line computer (shared shapes are made ready then, before any worker starts);
// then every prepared computation starts on a worker thread; last, in view order, each
// view is updated, and its build takes up its started computation. Features,
// containers, notifications, traces and text layout stay on the calling thread. Both
// ways give the same views.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "QELIView.h"

// Told after each view: its index in views (from 0), the view, the result of its
// update (0 on success) and the seconds it took.
using QELDrwViewUpdated =
    std::function<void(int index, const QELIView_var& view, int result, double seconds)>;

// S_OK when every view updated; E_FAIL when one did not (the others are still
// updated); E_INVALIDARG for an empty handle among the views, nothing updated then. A
// view whose generation failed (its generated view marked failed, its items gone) did
// not update: its result is 1 even when the view's own update answered 0. So is a view
// whose part cannot be found, which keeps its items.
HRESULT QELDrwUpdateViews(const std::vector<QELIView_var>& views, bool sequential,
                          const QELDrwViewUpdated& updated = {});

// Why the view cannot be generated: while its part cannot be found, the message naming
// the missing file (its last generated geometry stays); otherwise why its last
// generation failed, as the error said it. Empty when neither, or when the view has no
// generated view.
std::string QELDrwViewFailure(const QELIView_var& view);
