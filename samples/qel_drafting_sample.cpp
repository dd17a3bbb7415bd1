// The sample program: creates a drawing document the way the application does, binds
// the drafting session to it, and prints the document's structure: its containers in
// order, the feature catalogs loaded into them, and the drafting standard.
#include <cstdio>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELDrwServices.h"
#include "QELDrwSession.h"
#include "QELFrmEditor.h"
#include "QELICatalogManager.h"
#include "QELICompoundContainer.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"

namespace {

void PrintCatalogs(const QELBaseUnknown_var& container) {
  QELICatalogManager_var manager(container);
  QELListValQELUnicodeString catalogs;
  if (!manager || FAILED(manager->ListLoadedCatalogs(catalogs))) return;
  std::printf("      catalogs:");
  for (const QELUnicodeString& name : catalogs) std::printf(" %s", name.ConvertToChar());
  std::printf("\n");
}

void PrintContainers(const QELIContainer_var& drawingContainer) {
  std::printf("  %s (%s)\n", drawingContainer->GetName().ConvertToChar(),
              drawingContainer->GetType().ConvertToChar());
  PrintCatalogs(drawingContainer);
  QELListValQELBaseUnknown_var members;
  drawingContainer->ListMembersHere("QELIContainer", members);
  for (const QELBaseUnknown_var& member : members) {
    QELIContainer_var container(member);
    std::printf("    %s (%s)\n", container->GetName().ConvertToChar(),
                container->GetType().ConvertToChar());
    PrintCatalogs(container);
  }
}

}  // namespace

int main() {
  QELDocument* document = QELDocument::Create("QELDrawing");
  {
    QELFrmEditor editor(document);
    QELFrmEditor::SetCurrentEditor(&editor);
    QELDrwSession* session = QELDrwSession::GetSession();

    QELICompoundContainer_var compound(
        static_cast<QELBaseUnknown*>(document->GetCompoundContainer()));
    QELIContainer_var drawingContainer(
        QELBaseUnknown_var(compound->FindContainer(QELUnicodeString("QELDrwCont")), QELAdopt));
    if (!drawingContainer) {
      std::printf("The drawing document has no drawing container.\n");
      return 1;
    }
    std::printf("Drawing document \"%s\", containers in their order of creation:\n",
                document->GetType().ConvertToChar());
    PrintContainers(drawingContainer);

    QELISpecObject_var standard =
        QELDrwInstanciate::Instanciate(DfDrwStandard, "", QELUnicodeString(), nullptr);
    std::printf("Feature made from the draft catalog: %s\n",
                standard ? standard->GetType().ConvertToChar() : "(none)");
    std::printf("Drafting standard of the drawing: %s; session standard %d\n",
                DRW_GET_STANDARD(drawingContainer).ConvertToChar(),
                static_cast<int>(session->GetStandard()));
    session->DeleteSession(nullptr);
  }
  document->Close();
  document->Release();
  return 0;
}
