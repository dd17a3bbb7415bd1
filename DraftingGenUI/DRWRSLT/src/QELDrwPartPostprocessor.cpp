/*
 * Traces the mode and centre-line values it is given and leaves the instances passed in unchanged.
 */
#include "QELDrwPartPostprocessor.h"

#include "QELGenDrwTraces.h"

void QELDrwPartPostprocessor::ExtractCenterAndAxisLines(const QELListPtrQELDocumentInstance&,
                                                        int mode, int centreLines) {
  DrwRsltTrace().TraPrint("QELDrwPartPostprocessor::ExtractCenterAndAxisLines mode=%d centre=%d",
                          mode, centreLines);
}
