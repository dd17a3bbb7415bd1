/*
 * Implements the helpers that the legacy annotation visualisation extensions share, each a thin
 * pass-through to the engine or catalog calls it wraps.
 */
#include "QELDrwAnnotationVisuSupport.h"

#include "QEL2DAnnotationRep.h"
#include "QELDrw2DTo3DMatrix.h"
#include "QELElderRoutines.h"
#include "QELILayer.h"
#include "QELISpecAttrAccess.h"
#include "QELKeySetDraftCatalog.h"

namespace {

// The engine's current entity is valid only inside a project session: closed however the
// rep's construction ends.
struct ProjectSession {
  ProjectSession() { BeginPRJSession(); }
  ~ProjectSession() { EndPRJSession(); }
  // Copying is forbidden so that each BeginPRJSession is paired with exactly one EndPRJSession.
  ProjectSession(const ProjectSession&) = delete;
  ProjectSession& operator=(const ProjectSession&) = delete;
};

}  // namespace

namespace QELDrwAnnotationVisuSupport {

bool IsFilteredOut(QELBaseUnknown* object) {
  QELILayer_var layer(object);
  return layer && !layer->IsLayerShown();
}

QELISpecAttrKey* ElderLinkKey(QELISpecAttrAccess* access) {
  // A null access answers null without consulting the catalog.
  return access ? QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleElderElt(access) : nullptr;
}

QELBaseUnknown_var ElderLinkOf(QELBaseUnknown* feature) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey* key = ElderLinkKey(access);
  if (!key) return {};
  // QELAdopt hands the reference returned by GetExternalObject to the var, which releases it.
  return QELBaseUnknown_var(access->GetExternalObject(key, 0), QELAdopt);
}

QEL2DAnnotationRep* BuildElderRep(QELBaseUnknown* shown, int entity) {
  // The session lives until the return, so the rep is constructed inside it, and the session ends
  // even if the constructor throws.
  ProjectSession session;
  return new QEL2DAnnotationRep(QELModelIdentificator(shown), entity,
                                QEL2DAnnotationRep::DraftingVisuContext,
                                QELDrw2DTo3DMatrix::Get2DTo3DMatrix());
}

}  // namespace QELDrwAnnotationVisuSupport
