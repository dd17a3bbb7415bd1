/*
 * Implements the part feature's data extension, tied to the part and material-support interfaces.
 * Each method first reaches the feature it extends through QELMechAttributes::FeatureOf, then
 * reads or writes that feature's attributes. GetBodies lists the "ResultBodies" external values.
 * GetAppliedMaterial reads the "AppliedMaterial" feature. ApplyMaterial builds a new positioned
 * material from its startup in the part's container, points it at the chosen material, and then
 * stores it on the part.
 */
#include "QELPartFeatureExt.h"

#include "QELCatalog.h"
#include "QELContainer.h"
#include "QELIMaterialSupport.h"
#include "QELIPrtPart.h"
#include "QELMechAttributes.h"
#include "QELPartFeatureDocument.h"
#include "QELSpecObject.h"
#include "TIE_QELIMaterialSupport.h"
#include "TIE_QELIPrtPart.h"

QEL_IMPLEMENT_CLASS(QELPartFeatureExt, QELBaseUnknown, DataExtension, "MechanicalModeler", "Part")

QEL_TIE(QELIPrtPart, QELPartFeatureExt, 6);
QEL_TIE(QELIMaterialSupport, QELPartFeatureExt, 6);

using Attr = QELMechAttributes;

HRESULT QELPartFeatureExt::GetBodies(QELListValQELBaseUnknown_var& bodies) {
  // The list is emptied first, so a caller never sees entries left from an earlier call, even when
  // E_FAIL is returned.
  bodies.RemoveAll();
  QELSpecObject* part = Attr::FeatureOf(this);
  if (!part) return E_FAIL;
  // Attribute positions run from 1 to Size. A position whose external value is null is skipped, so
  // the list can hold fewer than Size bodies.
  int size = Attr::Size(part, "ResultBodies");
  for (int i = 1; i <= size; ++i)
    if (QELBaseUnknown_var body = Attr::External(part, "ResultBodies", i)) bodies.Append(body);
  return S_OK;
}

HRESULT QELPartFeatureExt::GetAppliedMaterial(QELBaseUnknown_var& positioned) {
  positioned = Attr::Feature(Attr::FeatureOf(this), "AppliedMaterial", 1);
  // An unset or null "AppliedMaterial" gives E_FAIL.
  return positioned ? S_OK : E_FAIL;
}

HRESULT QELPartFeatureExt::ApplyMaterial(const QELISpecObject_var& material) {
  QELSpecObject* part = Attr::FeatureOf(this);
  QELSpecObject* chosen = QELSpecObject::FromObject(material);
  // The material must be an instance of the material startup, not the startup itself. The part
  // must sit in a container, because the new positioned material is made there. Otherwise
  // E_INVALIDARG is returned and nothing is created.
  if (!part || !part->Container() || !chosen || chosen->IsStartUp() ||
      !chosen->IsAKindOf(QELPartFeatureDocument::MaterialStartUp))
    return E_INVALIDARG;
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject",
                            QELUnicodeString(QELPartFeatureDocument::PositionedMaterialStartUp),
                            QELUnicodeString(), part->Container(), &found)))
    return E_FAIL;
  // QELAdopt takes over the reference QELFindStartUp put in found, so it is released with the
  // handle.
  QELISpecObject_var startUp(static_cast<QELISpecObject*>(found), QELAdopt);
  QELISpecObject_var positioned(startUp->Instanciate(QELUnicodeString(), part->Container(), 0),
                                QELAdopt);
  QELSpecObject* made = QELSpecObject::FromObject(positioned);
  if (!made) return E_FAIL;
  // The material is set before the new object is hung on the part, so a positioned material
  // without its material is never stored as the applied one.
  HRESULT hr = Attr::SetFeature(made, "Material", material, 1);
  // The part owns its positioned material: the one applied before goes with it.
  if (SUCCEEDED(hr)) hr = Attr::SetFeature(part, "AppliedMaterial", positioned, 1);
  // On either failure the freshly made positioned material is removed, so it does not stay in the
  // container unattached.
  if (FAILED(hr)) made->remove(0);
  return hr;
}
