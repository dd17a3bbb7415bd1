/*
 * Gives QELSectionUnitTool a default constructor and destructor that do no work of their own.
 */
#include "QELSectionUnitTool.h"

QELSectionUnitTool::QELSectionUnitTool() = default;

QELSectionUnitTool::~QELSectionUnitTool() = default;
