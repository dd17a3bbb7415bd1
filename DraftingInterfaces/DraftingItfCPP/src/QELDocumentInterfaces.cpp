// Metaclasses and dictionary registrations of the document, sheet and view
// interfaces, built when the library is loaded: one line per interface.
#include "QELIDRWFRAMEAddin.h"
#include "QELIDRWFRAMEConfiguration.h"
#include "QELIDrawing.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwCreateDraftingStructure.h"
#include "QELIDrwFactory.h"
#include "QELIDrwImportDocument.h"
#include "QELIDrwInsertFile.h"
#include "QELIDrwPrintable.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELISheetPageManager.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIViewWizard.h"

#include "QELDraftingInterface.h"

// Four of these fifteen interfaces carry a name. The sheet and the view keep their interface names
// without the QELI prefix, and the container access and drafting-structure creation interfaces get
// the names shown.
QEL_DRAFTING_INTERFACE(QELIDrawing, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELISheet, QELBaseUnknown, "Sheet");
QEL_DRAFTING_INTERFACE(QELISheetFrame, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIView, QELBaseUnknown, "View");
QEL_DRAFTING_INTERFACE(QELIViewName, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwFactory, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwAccessContainer, QELBaseUnknown, "QELDrwCont");
QEL_DRAFTING_INTERFACE(QELIDrwCreateDraftingStructure, QELBaseUnknown, "QELCompoundCont");
QEL_DRAFTING_INTERFACE(QELIViewWizard, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELISheetPageManager, QELBaseUnknown, nullptr);
// Inserting a file, importing a document and printing are three separate interfaces.
QEL_DRAFTING_INTERFACE(QELIDrwInsertFile, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwImportDocument, QELBaseUnknown, nullptr);
QEL_DRAFTING_INTERFACE(QELIDrwPrintable, QELBaseUnknown, nullptr);
// The add-in and the configuration are the only two here that do not rest on QELBaseUnknown: they
// extend the workbench add-in and workbench interfaces.
QEL_DRAFTING_INTERFACE(QELIDRWFRAMEAddin, QELIWorkbenchAddin, nullptr);
QEL_DRAFTING_INTERFACE(QELIDRWFRAMEConfiguration, QELIWorkbench, nullptr);
