#include "QELDrwInstanciate.h"

#include "QELCatalog.h"
#include "QELDrwFeatTrace.h"
#include "QELDrwSession.h"
#include "QELIDrwDefault.h"

QELISpecObject_var QELDrwInstanciate::Instanciate(const QELUnicodeString& type, const char*,
                                                  const QELUnicodeString& name, QELIContainer* container) {
  DrwFeatTrace().TraPrint("QELDrwInstanciate::Instanciate ");
  QELDrwSession* session = QELDrwSession::GetSession();
  QELIContainer_var startUps = session->GetStartUpContainer();
  QELIContainer_var target = container ? QELIContainer_var(container) : session->GetDrwContainer();
  // An unbound session has no catalog: the target's own catalogs hold the start-up.
  QELBaseUnknown* searched = startUps ? static_cast<QELBaseUnknown*>(startUps) : static_cast<QELBaseUnknown*>(target);
  void* found = nullptr;
  if (!searched || FAILED(QELFindStartUp("QELISpecObject", type, type, searched, &found)) || !found)
    return QELISpecObject_var();
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);

  QELISpecObject_var feature;
  QELIDrwDefault_var defaults(startUp);
  if (defaults) {
    // The given container, not the session's: a feature asked for in one drawing
    // must not land in the drawing the session happens to be bound to.
    feature = defaults->TransfertDefaultValue(QELUnicodeString(), container ? target : QELIContainer_var());
    // The transfer names the feature after its default: the name asked for wins.
    if (feature && !name.IsNull()) feature->SetName(name);
  }
  if (!feature && target)
    feature = QELISpecObject_var(startUp->Instanciate(name, target, 0), QELAdopt);
  return feature;
}
