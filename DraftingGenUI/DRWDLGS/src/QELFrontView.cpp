/*
 * Registers the front view command, which sets up a kind 1 preview and view kind 0 before its
 * graph is built.
 */
#include "QELFrontView.h"

#include "QELCommandFactory.h"

QEL_IMPLEMENT_CLASS(QELFrontView, QELCreateGenerativeView, Implementation, "DraftingGenUI")
QEL_CREATE_CLASS(QELFrontView);

QELFrontView::QELFrontView() : QELCreateGenerativeView(0) { SetUpSingleView(1, 0); }

QELFrontView::~QELFrontView() = default;
