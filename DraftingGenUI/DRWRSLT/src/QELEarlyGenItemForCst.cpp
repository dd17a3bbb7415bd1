/*
 * Lets a generated item take part in constraints and dimensions: each query answers 1, whatever
 * type or mode it is given.
 */
#include "QELEarlyGenItemForCst.h"

#include "QELICstElement.h"
#include "TIE_QELICstElement.h"

QEL_IMPLEMENT_CLASS(QELEarlyGenItemForCst, QELBaseUnknown, DataExtension, "DraftingGenUI",
                    "QELEarlyGenItem")
QEL_TIE(QELICstElement, QELEarlyGenItemForCst, 5);

int QELEarlyGenItemForCst::IsConstrainable(int, int) { return 1; }

int QELEarlyGenItemForCst::IsDimensionable(int) { return 1; }

int QELEarlyGenItemForCst::IsReference() { return 1; }
