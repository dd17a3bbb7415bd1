/*
 * Builds a command with its father, its name (empty for null) and its mode.
 */
#include "QELCommand.h"

QELCommand::QELCommand(QELCommand* father, const char* name, int mode)
    : _father(father), _name(name ? name : ""), _mode(mode) {}

QELCommand::~QELCommand() = default;
