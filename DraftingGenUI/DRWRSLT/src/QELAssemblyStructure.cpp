/*
 * Gathers the generation instances of an assembly view and scans them. AddInstance makes a model
 * or part instance for each linked document, and the structure owns it. ComputeScan2 walks the
 * instances in order and scans only the first instance of each referenced object; later instances
 * copy that first instance's records. While it walks, ComputeScan2 grows one box around all the
 * instances. InstancesOfType and its two callers hand out the instances of one kind.
 */
#include "QELAssemblyStructure.h"

#include <vector>

#include "QELDocument.h"
#include "QELDrwBodyServices.h"
#include "QELDrwFrRecord.h"
#include "QELElderModelDocument.h"
#include "QELGenDrwTraces.h"
#include "QELIContainer.h"
#include "QELModelInstance.h"
#include "QELPartInstance.h"

namespace {

const char* const ScanText = "GEN_DRW_RSLT : QELAssemblyStructure::ComputeScan2 ";

// The references met so far, each held once, and the instance that had it first.
struct FirstOccurrences {
  std::vector<QELILinkableObject_var> references;
  std::vector<QELDocumentInstance*> instances;

  // This is a linear search by IsEqual, in the order the references were met; it returns null when
  // the reference has not been met yet.
  QELDocumentInstance* Find(const QELILinkableObject_var& reference) const {
    for (size_t i = 0; i < references.size(); ++i)
      if (references[i]->IsEqual(reference)) return instances[i];
    return nullptr;
  }
};

// The box of what the instance's records draw, each moved by its own position and then
// by the instance's. A copy takes over the first occurrence's box, which stands where
// that occurrence stands; this one is where the copy stands.
QELMathBox RecordsBox(const QELDocumentInstance& instance) {
  QELMathBox box;
  for (const QELDrwFrRecord* record : instance.GetFrList()) {
    // Null records, and records whose object gives no bounding box, add nothing to the box.
    std::unique_ptr<QELMathBox> one = record ? GetBoundingBox(record->object) : nullptr;
    if (!one) continue;
    QELMathTransformation position;
    if (instance.GetTransformation()) position = *instance.GetTransformation();
    if (record->GetPosition()) position = position * *record->GetPosition();
    QELMathPoint corners[8];
    one->GetCorners(corners);
    for (const QELMathPoint& corner : corners) box.AddInside(position * corner);
  }
  return box;
}

}  // namespace

QELAssemblyStructure::QELAssemblyStructure() {
  GenDrwRsltTrace().TraPrint("GEN_DRW_RSLT : QELAssemblyStructure::QELAssemblyStructure");
}

QELAssemblyStructure::~QELAssemblyStructure() {
  GenDrwRsltTrace().TraPrint("GEN_DRW_RSLT : QELAssemblyStructure::~QELAssemblyStructure");
  // The structure owns every instance that AddInstance appended; lists from InstancesOfType only
  // borrow them.
  for (QELDocumentInstance* instance : _instances) delete instance;
}

QELDocumentInstance* QELAssemblyStructure::AddInstance(const QELILinkableObject_var& linkable,
                                                       const QELIProduct_var& product,
                                                       const QELMathTransformation* position) {
  // Returns null and appends nothing in three cases: the linkable has no document, it is an Elder
  // model that does not answer as a container, or its document is of any other kind.
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document) return nullptr;
  QELDocumentInstance* instance = nullptr;
  if (document->IsAKindOf(QELElderModelDocument::DocumentType)) {
    QELIContainer_var container(linkable);
    if (!container) return nullptr;
    instance = new QELModelInstance(container, product, position);
  } else if (document->IsAKindOf("QELPart")) {
    instance = new QELPartInstance(linkable, product, position);
  } else {
    return nullptr;
  }
  _instances.Append(instance);
  return instance;
}

bool QELAssemblyStructure::ScanFirst(QELDocumentInstance& instance, int sectionOrDetail) {
  // Only model instances of section or detail views need the boolean container; the cast relies on
  // an instance of type "model" being a QELModelInstance.
  if (sectionOrDetail && instance.IsOfType("model") &&
      !static_cast<QELModelInstance&>(instance).PrepareForBoolean()) {
    GenDrwErrTrace().TraPrint(
        "GEN_DRW_ERR : QELAssemblyStructure::ComputeScan2 ----------> Creation du container KO, "
        "on sort!");
    return false;
  }
  instance.Scan();
  return true;
}

HRESULT QELAssemblyStructure::ComputeScan2(int sectionOrDetail) {
  GenDrwRsltTrace().TraPrint(3, "%s-----> Debut", ScanText);
  // The box is made on the first call and never reset, so a second call adds to what the first one
  // gathered.
  if (!_box) _box = std::make_unique<QELMathBox>();
  FirstOccurrences met;
  for (QELDocumentInstance* instance : _instances) {
    QELILinkableObject* raw = nullptr;
    // An instance that gives no linkable object is neither scanned nor copied, and adds nothing to
    // the box.
    if (FAILED(instance->GetLinkableObject(raw)) || !raw) continue;
    QELILinkableObject_var reference(raw, QELAdopt);
    if (QELDocumentInstance* first = met.Find(reference)) {
      GenDrwRsltTrace().TraPrint(3, "%s-----> nieme occurence de cet instance", ScanText);
      instance->CopyFrom(*first);
    } else {
      GenDrwRsltTrace().TraPrint(3, "%s-----> 1ere occurence de cet instance : on scanne",
                                 ScanText);
      met.references.push_back(reference);
      met.instances.push_back(instance);
      // Stops at once: later instances stay unscanned, and the box keeps only the instances before
      // this one.
      if (!ScanFirst(*instance, sectionOrDetail)) return E_FAIL;
    }
    // The back of met is this instance only when it was just scanned. For instances A, B, A' where
    // A' has A's reference, A and B use GetBox; A' uses RecordsBox over the records it copied.
    QELMathBox box = met.instances.back() == instance ? instance->GetBox() : RecordsBox(*instance);
    if (!box.IsEmpty()) _box->AddInside(box);
  }
  GenDrwRsltTrace().TraPrint(3, "%s-----> Fin", ScanText);
  return S_OK;
}

QELListPtrQELDocumentInstance* QELAssemblyStructure::InstancesOfType(const char* type) const {
  // Returns a new list that the caller deletes; the instances in it stay owned by the structure.
  auto* found = new QELListPtrQELDocumentInstance();
  for (QELDocumentInstance* instance : _instances)
    if (instance->IsOfType(type)) found->Append(instance);
  return found;
}

QELListPtrQELDocumentInstance* QELAssemblyStructure::GetModelInstances() const {
  return InstancesOfType("model");
}

QELListPtrQELDocumentInstance* QELAssemblyStructure::GetPartInstances() const {
  return InstancesOfType("QELPart");
}
