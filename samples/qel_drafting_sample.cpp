// The sample program: lists the drafting interfaces of documents, sheets and views,
// with their identifiers, bases and aliases, as the platform's dictionary knows them.
#include <cstdio>

#include "QELDictionary.h"
#include "QELIDRWFRAMEAddin.h"
#include "QELIDRWFRAMEConfiguration.h"
#include "QELIDftDocumentServices.h"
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

int main() {
  QELMetaClass* interfaces[] = {
      QELIDrawing::MetaObject(),          QELISheet::MetaObject(),
      QELISheetFrame::MetaObject(),       QELIView::MetaObject(),
      QELIViewName::MetaObject(),         QELIDrwFactory::MetaObject(),
      QELIDrwAccessContainer::MetaObject(), QELIDrwCreateDraftingStructure::MetaObject(),
      QELIViewWizard::MetaObject(),       QELISheetPageManager::MetaObject(),
      QELIDrwInsertFile::MetaObject(),    QELIDrwImportDocument::MetaObject(),
      QELIDrwPrintable::MetaObject(),     QELIDRWFRAMEAddin::MetaObject(),
      QELIDRWFRAMEConfiguration::MetaObject()};
  std::printf("Drafting interfaces of documents, sheets and views:\n");
  int unregistered = 0;
  for (QELMetaClass* meta : interfaces) {
    bool registered = QELDictionary::FindInterface(meta->GetClassId()) == meta;
    unregistered += registered ? 0 : 1;
    std::printf("  %-32s %s  base %-20s alias %-16s %s\n", meta->IsA(),
                meta->GetClassId().ToString().c_str(), meta->GetBase()->IsA(),
                meta->GetAlias() ? meta->GetAlias() : "-",
                registered ? meta->GetFrameworkName() : "NOT REGISTERED");
  }
  std::printf("  %-32s %s  light interface, no metaclass\n", "QELIDftDocumentServices",
              IID_QELIDftDocumentServices.ToString().c_str());
  return unregistered == 0 ? 0 : 1;
}
