/*
 * Registers the unfolded command: preview kind 12 and view kind 3, with the same graph as the
 * front view.
 */
#include "QELUnfoldedView.h"

#include "QELCommandFactory.h"

QEL_IMPLEMENT_CLASS(QELUnfoldedView, QELCreateGenerativeView, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELUnfoldedView);

QELUnfoldedView::QELUnfoldedView() : QELCreateGenerativeView(0) { SetUpSingleView(12, 3); }

QELUnfoldedView::~QELUnfoldedView() = default;
