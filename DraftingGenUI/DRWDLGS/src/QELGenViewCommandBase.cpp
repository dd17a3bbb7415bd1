/*
 * Registers the class and passes a null name and two zeros to QELStateCommand.
 */
#include "QELGenViewCommandBase.h"

QEL_IMPLEMENT_CLASS(QELGenViewCommandBase, QELStateCommand, Implementation, "DraftingGenUI")

QELGenViewCommandBase::QELGenViewCommandBase() : QELStateCommand(nullptr, 0, 0) {}

QELGenViewCommandBase::~QELGenViewCommandBase() = default;
