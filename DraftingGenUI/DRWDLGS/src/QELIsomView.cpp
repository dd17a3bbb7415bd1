/*
 * Registers the isometric command; preview kind 8 and view kind 1 select the one-pick graph.
 */
#include "QELIsomView.h"

#include "QELCommandFactory.h"

QEL_IMPLEMENT_CLASS(QELIsomView, QELCreateGenerativeView, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELIsomView);

QELIsomView::QELIsomView() : QELCreateGenerativeView(0) { SetUpSingleView(8, 1); }

QELIsomView::~QELIsomView() = default;
