/*
 * Makes a 2D point indication: an indication agent that keeps the view it was built with.
 */
#include "QEL2DPointIndication.h"

QEL_IMPLEMENT_CLASS(QEL2DPointIndication, QELIndicationAgent, Implementation, "DraftingUI")

QEL2DPointIndication::QEL2DPointIndication(QELBaseUnknown* view, const char* name)
    : QELIndicationAgent(name), _view(view) {}

QEL2DPointIndication::~QEL2DPointIndication() = default;
