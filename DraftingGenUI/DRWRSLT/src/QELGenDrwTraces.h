// The trace channels of view generation, made on first use: "GEN_DRW_RSLT" follows
// the making and the end of generated objects (construction level 8, destruction 7),
// "GEN_DRW_ERR" the errors that their operations catch and go on from (level 4).
#pragma once

#include "QELTrace.h"

QELTrace& GenDrwRsltTrace();
QELTrace& GenDrwErrTrace();
