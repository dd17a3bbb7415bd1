// The trace channels of view generation, made on first use: "GEN_DRW_RSLT" follows
// the making and the end of generated objects (construction level 8, destruction 7),
// "GEN_DRW_ERR" the errors that their operations catch and go on from (level 4);
// "GEN_DRW_PERF" the times of the generation's phases (level 4); "DRWRSLT" and
// "DRWERROR" the steps and the failures of the generation's tools.
#pragma once

#include "QELTrace.h"

QELTrace& GenDrwRsltTrace();
QELTrace& GenDrwErrTrace();
QELTrace& GenDrwPerfTrace();
QELTrace& DrwRsltTrace();
QELTrace& DrwErrorTrace();
