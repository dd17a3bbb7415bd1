/*
 * A data extension on drawing and mirror containers hands out interfaces on the drawing's
 * sub-containers. Lookup finds the drawing container by name in the document's compound container,
 * or takes the root container instead. It then sorts the members into Elder annotation, defaults,
 * 2D geometry, 3D geometry and import containers by type. Each getter runs Lookup while its own
 * handle is empty and answers through QueryInterface. Only the 3D geometry and import annotation
 * containers are created on demand, with one Elder annotation container under the import container
 * for each distinct project element.
 */
#include "QELDrwAccessContainer.h"

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELIAnnotationStandard.h"
#include "QELICompoundContainer.h"
#include "QELIDrwAccessContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELILinkableObject.h"
#include "QELInit.h"
#include "TIE_QELIDrwAccessContainer.h"

QEL_IMPLEMENT_CLASS(QELDrwAccessContainer, QELBaseUnknown, DataExtension, "DraftingFeature", "QELDrwCont",
                    "QELDrwMirrorCont")

QEL_TIE(QELIDrwAccessContainer, QELDrwAccessContainer, 6);

namespace {

bool IsOfType(const QELBaseUnknown_var& member, const char* type) {
  // A null member or a null implementation counts as no match.
  QELBaseUnknown* object = member ? member->GetImpl() : nullptr;
  return object && object->IsAKindOf(type);
}

// The result is empty when the parent is not a container factory or creation fails; otherwise the
// new reference is adopted.
QELIContainer_var CreateIn(const QELIContainer_var& parent, const char* name, const char* baseType) {
  QELIFactoryOfContainers_var factory(parent);
  void* made = nullptr;
  if (!factory || FAILED(factory->CreateContainer(name, "QELIContainer", baseType, &made)) || !made)
    return QELIContainer_var();
  return QELIContainer_var(static_cast<QELIContainer*>(made), QELAdopt);
}

// The project element of the entity's Elder model, as the drawing's Elder annotation
// standard reads it.
HRESULT DescribeProjectElement(const QELIAnnotationStandard_var& standard, QELIAEntity* entity,
                               QELDrwProjectElement& element) {
  if (!standard || !entity) return E_FAIL;
  const double* first = nullptr;
  const double* second = nullptr;
  int firstCount = 0, secondCount = 0;
  if (FAILED(standard->GetProjectElement(entity, &first, &second, firstCount, secondCount))) return E_FAIL;
  // Negative counts, or a nonzero count with a null array, are rejected before anything is
  // written, so element stays untouched on failure.
  if (firstCount < 0 || secondCount < 0 || (firstCount && !first) || (secondCount && !second)) return E_FAIL;
  // The arrays are copied into the element's own storage.
  element.first.assign(first, first + firstCount);
  element.second.assign(second, second + secondCount);
  return S_OK;
}

}  // namespace

// Lookup can run many times; each run reassigns the handles whose types it finds and leaves the
// rest as they were.
void QELDrwAccessContainer::Lookup() {
  QELILinkableObject_var linkable(GetImpl());
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return;
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  bool named = false;
  if (compound) {
    QELBaseUnknown* found = compound->FindContainer(QELUnicodeString("QELDrwCont"));
    if (found) {
      _drawing = found;
      found->Release();
      named = static_cast<bool>(_drawing);
    }
  }
  // With no named drawing container, the import container is never taken from the members.
  if (!named) {
    // A document whose containers have no names: its root container stands for the
    // drawing container, and nothing was ever imported into it.
    QELInit_var init(document);
    QELBaseUnknown* root = init ? init->GetRootContainer("QELIContainer") : nullptr;
    _drawing = root;
    if (root) root->Release();
  }
  if (!_drawing) return;
  QELListValQELBaseUnknown_var members;
  _drawing->ListMembersHere("QELIContainer", members);
  for (int i = 1; i <= members.Size(); ++i) {
    const QELBaseUnknown_var& member = members[i];
    // Members are tested in this order, and the first matching type decides which handle a member
    // fills.
    if (IsOfType(member, "ElderAnndCont"))
      _elder = member;
    else if (IsOfType(member, "QELDrwDefaultCont"))
      _defaults = member;
    else if (IsOfType(member, "VexoGeom"))
      _geometry = member;
    else if (IsOfType(member, "QELGEO3D"))
      _geometry3D = member;
    else if (named && IsOfType(member, "ElderImportAnndCont"))
      _import = member;
  }
}

HRESULT QELDrwAccessContainer::Answer(const QELIContainer_var& container, const IID& iid, void** out) {
  // *out is cleared before any failure, so callers never keep a stale pointer.
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!container) return E_FAIL;
  return container->QueryInterface(iid, out);
}

HRESULT QELDrwAccessContainer::GetDrwContainer(const IID& iid, void** out) {
  if (!_drawing) Lookup();
  return Answer(_drawing, iid, out);
}

HRESULT QELDrwAccessContainer::GetGeometryContainer(const IID& iid, void** out) {
  if (!_geometry) Lookup();
  return Answer(_geometry, iid, out);
}

HRESULT QELDrwAccessContainer::GetElderAnnotationContainer(const IID& iid, void** out) {
  if (!_elder) Lookup();
  return Answer(_elder, iid, out);
}

HRESULT QELDrwAccessContainer::Get3DGeometryContainer(const IID& iid, void** out) {
  if (!_geometry3D) Lookup();
  // A missing 3D container is created as "QELGEO3D" with an empty base type, but only when the
  // drawing container exists.
  if (!_geometry3D && _drawing) _geometry3D = CreateIn(_drawing, "QELGEO3D", "");
  return Answer(_geometry3D, iid, out);
}

HRESULT QELDrwAccessContainer::GetDefaultContainer(const IID& iid, void** out) {
  if (!_defaults) Lookup();
  return Answer(_defaults, iid, out);
}

HRESULT QELDrwAccessContainer::GetAuxiliaryContainer(const IID&, void** out) {
  // There is no auxiliary container, so this always fails after clearing *out.
  if (out) *out = nullptr;
  return E_FAIL;
}

HRESULT QELDrwAccessContainer::GetImportAnnotationContainer(QELIAEntity* entity, QELBaseUnknown** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!_drawing) Lookup();
  QELDrwProjectElement element;
  // The Elder annotation container's standard reads the entity's project element; the call fails
  // if either is missing.
  if (FAILED(DescribeProjectElement(QELIAnnotationStandard_var(_elder), entity, element))) return E_FAIL;
  return GetImportAnnotationContainer(element, out);
}

HRESULT QELDrwAccessContainer::GetImportAnnotationContainer(const QELDrwProjectElement& element,
                                                            QELBaseUnknown** out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (!_drawing) Lookup();
  if (!_drawing) return E_FAIL;
  const int firstCount = static_cast<int>(element.first.size());
  const int secondCount = static_cast<int>(element.second.size());
  if (_import) {
    QELListValQELBaseUnknown_var members;
    _import->ListMembersHere("QELIAnnotationStandard", members);
    // Each member's project element is compared, and the first match is returned with an added
    // reference.
    for (int i = 1; i <= members.Size(); ++i) {
      QELIAnnotationStandard_var standard(members[i]);
      if (standard && standard->CompareProjectElement(element.first.data(), firstCount,
                                                      element.second.data(), secondCount)) {
        QELIContainer_var found(members[i]);
        if (!found) continue;
        *out = found;
        (*out)->AddRef();
        return S_OK;
      }
    }
  } else {
    // When no import container exists yet, it is made and the method goes straight to creating the
    // first entry.
    _import = CreateIn(_drawing, "ElderImportAnndCont", "");
    if (!_import) return E_FAIL;
  }
  // A project element met for the first time gets its own Elder annotation container.
  QELIContainer_var made = CreateIn(_import, "ElderAnndCont", "QELFeatCont");
  if (!made) return E_FAIL;
  *out = made;
  (*out)->AddRef();
  QELIAnnotationStandard_var standard(made);
  if (!standard) return E_FAIL;
  return standard->CopyProjectElement(firstCount, element.first.data(), secondCount,
                                      element.second.data());
}
