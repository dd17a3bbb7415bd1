#include "Extension_ElderDisplay.h"

#include "QEL2DAnnotationRep.h"
#include "QELElderRoutines.h"

namespace {

// The engine's current entity and context are valid only inside a project session.
struct ProjectSession {
  ProjectSession() { BeginPRJSession(); }
  ~ProjectSession() { EndPRJSession(); }
  ProjectSession(const ProjectSession&) = delete;
  ProjectSession& operator=(const ProjectSession&) = delete;
};

}  // namespace

QEL2DAnnotationRep* DisplayElderEntity(QELBaseUnknown* object, int identifier) {
  ProjectSession session;
  return new QEL2DAnnotationRep(QELModelIdentificator(object), identifier,
                                QEL2DAnnotationRep::DraftingVisuContext, nullptr);
}
