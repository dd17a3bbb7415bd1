/*
 * Wraps an Elder model container as a drafting document instance and manages the temporary
 * geometry made from it. Scan reads the solid/Fr pairs of the master container and keeps each
 * shown Fr as a QELDrwFrRecord. When PrepareForBoolean has found or made a QELSOLCR container
 * beforehand, Scan first duplicates the Fr into that container under a scratch journal and records
 * the copies instead. ReComputeScan redoes each record's copy from its source object. Every copy
 * is registered as a created object. The destructor releases the tools, removes those copies, then
 * removes the container and resets the model's duplication table.
 */
#include "QELModelInstance.h"

#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwFrRecord.h"
#include "QELDrwInstanceRemoval.h"
#include "QELDrwModelServices.h"
#include "QELElderModelDocument.h"
#include "QELGenDrwTraces.h"
#include "QELIAModel.h"
#include "QELIFactoryOfContainers.h"
#include "QELIGraphicProperties.h"

namespace {

// Trace text passed to each removal made while the instance is destroyed; a failed removal is
// traced and the loop goes on.
const char* const RemoveElementError =
    "GEN_DRW_ERR : QELModelInstance::~QELModelInstance  -----> remove d'un element Elder KO, on "
    "continue";
const char* const RemoveContainerError =
    "GEN_DRW_ERR : QELModelInstance::~QELModelInstance  -----> remove du container temporaire KO, "
    "on continue";

// An object without graphic properties counts as hidden, so Scan makes no record for it.
bool IsShown(const QELBaseUnknown_var& object) {
  QELIGraphicProperties_var properties(object);
  return properties && properties->GetShow() != 0;
}

// Gives a null handle when there is no solid or it exposes no body; the reference QueryInterface
// added is released once the handle holds the object.
QELBody_var BodyOfSolid(const QELBaseUnknown_var& solid) {
  void* body = nullptr;
  if (!solid || FAILED(solid->QueryInterface(IID_QELBody, &body))) return QELBody_var();
  QELBody_var handle(static_cast<QELBaseUnknown*>(body));
  static_cast<QELBaseUnknown*>(body)->Release();
  return handle;
}

// Makes a journal the current one while it lives, and gives the session's journal
// back afterwards, so that the current journal never outlives its owner.
class CurrentJournal {
 public:
  // The previous journal is read before the new one is set, so nested guards restore each level in
  // turn as they go out of scope.
  explicit CurrentJournal(QELVexoJournalList* journal)
      : _previous(QELVexoJournalList::GetCurrentJournal()) {
    QELVexoJournalList::SetJournal(journal);
  }
  ~CurrentJournal() { QELVexoJournalList::SetJournal(_previous); }
  CurrentJournal(const CurrentJournal&) = delete;
  CurrentJournal& operator=(const CurrentJournal&) = delete;

 private:
  QELVexoJournalList* _previous;
};

// Depth-first over member containers: a member of kind QELSOLCR is returned at once; otherwise its
// own members are searched before the next sibling. Null when none matches. The container must not
// be null, since it is dereferenced.
QELIContainer_var FindBooleanContainer(const QELIContainer_var& container) {
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELIContainer", members);
  for (const QELBaseUnknown_var& member : members) {
    // The kind is the container's own, not its interface's.
    if (member->GetImpl()->IsAKindOf("QELSOLCR")) return QELIContainer_var(member);
    if (QELIContainer_var found = FindBooleanContainer(QELIContainer_var(member))) return found;
  }
  return QELIContainer_var();
}

// Falls back to the model container itself when it is not linkable, has no document, or the
// document has no compound container.
QELIContainer_var RootOf(const QELIContainer_var& modelContainer) {
  QELILinkableObject_var linkable(modelContainer);
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (!document || !document->GetCompoundContainer()) return modelContainer;
  return QELIContainer_var(document->GetCompoundContainer());
}

}  // namespace

// A null transformation gives a default-constructed one; either way the instance owns its own
// copy, so the caller's pointer need not outlive it.
QELModelInstance::QELModelInstance(const QELIContainer_var& modelContainer,
                                   const QELIProduct_var& product,
                                   const QELMathTransformation* transformation)
    : QELDocumentInstance("model"), _modelContainer(modelContainer) {
  _product = product;
  _linkable = QELILinkableObject_var(modelContainer);
  _transformation = std::make_unique<QELMathTransformation>(
      transformation ? *transformation : QELMathTransformation());
}

QELModelInstance::~QELModelInstance() {
  ReleaseTools();  // their curves and prisms are in the copies' container removed below
  RemoveCreatedObjects();
  // The container goes after the copies it holds; the handle is cleared even if removal fails, so
  // a second call does nothing.
  RemoveBooleanContainer();
}

void QELModelInstance::RemoveCreatedObjects() {
  GenDrwRsltTrace().TraPrint(4, "QELModelInstance::~QELModelInstance : %d objets crees",
                             _createdObjects.Size());
  int removed = 0;
  // Walks the 1-based list from the end and takes each object off before removing it, so the list
  // ends empty even when removals fail; removed counts only successes.
  for (int i = _createdObjects.Size(); i >= 1; --i) {
    QELBaseUnknown_var object = _createdObjects[i];
    _createdObjects.RemovePosition(i);
    if (QELDrwInstanceRemoval::Remove(object, RemoveElementError)) ++removed;
  }
  GenDrwRsltTrace().TraPrint(4, "QELModelInstance::~QELModelInstance : %d objets detruits",
                             removed);
}

void QELModelInstance::RemoveBooleanContainer() {
  if (!_booleanContainer) return;
  QELDrwInstanceRemoval::Remove(QELBaseUnknown_var(_booleanContainer), RemoveContainerError);
  _booleanContainer = QELIContainer_var();
  GenDrwRsltTrace().TraPrint(4, "On remet la table de duplication a jour");
  // After the container is gone, the model's duplication table is rebuilt and garbage collected;
  // skipped when the container belongs to no model.
  if (QELIAModel* model = QELElderModelDocument::GetModel(_modelContainer)) {
    model->InitDuplicate();
    model->GarbageCollector(1);
  }
}

void QELModelInstance::Scan() {
  QELListValQELBaseUnknown_var pairs =
      GetSolidAndFrFromModelContainer(GetMasterContainerFromModel(_modelContainer), 1);
  QELListValQELBaseUnknown_var domains;
  // The list alternates solid, Fr, so the Fr sit at even positions: six entries give domains from
  // positions 2, 4 and 6.
  for (int i = 2; i <= pairs.Size(); i += 2) domains.Append(pairs[i]);
  GenDrwRsltTrace().TraPrint(4, "Nbre de Fr dans le Master : %d", domains.Size());
  QELVexoJournalList journal;
  // Without a boolean container, the master Fr themselves are recorded and nothing is registered
  // for removal.
  QELListValQELBaseUnknown_var projected = domains;
  if (_booleanContainer) {
    // The scratch journal is current only during duplication, so it holds just the history of
    // these copies.
    CurrentJournal current(&journal);
    projected = DuplicateFrFromModel(domains, _booleanContainer);
    GenDrwRsltTrace().TraPrint(4, "Nbre de Fr Copiees : %d", projected.Size());
  }
  // Copy i is paired with pairs[2i] and pairs[2i-1], so this relies on one copy per domain in the
  // same order.
  for (int i = 1; i <= projected.Size(); ++i) {
    if (IsShown(projected[i])) {
      auto* record = new QELDrwFrRecord();
      record->flag = 1;
      record->object = record->secondObject = projected[i];
      record->sourceObject = pairs[2 * i];
      record->linkable = QELILinkableObject_var(pairs[2 * i - 1]);
      record->body = BodyOfSolid(pairs[2 * i - 1]);
      // Each record gets its own duplicate of the shared journal, which dies with this scope.
      record->journal.reset(journal.Duplicate());
      _frList.Append(record);
    }
    // Copies are registered even when hidden, so the destructor still removes them.
    if (_booleanContainer) AddCreatedObject(projected[i]);
  }
  GenDrwRsltTrace().TraPrint(4, "Nbre de Fr du Master selectionnees : %d", _frList.Size());
}

bool QELModelInstance::PrepareForBoolean() {
  GenDrwRsltTrace().TraPrint(3, "QELModelInstance::PrepareForBoolean : Debut");
  if (!_modelContainer) return false;
  // An existing QELSOLCR container anywhere under the document root is reused before a new one is
  // made.
  _booleanContainer = FindBooleanContainer(RootOf(_modelContainer));
  if (_booleanContainer) {
    GenDrwRsltTrace().TraPrint(3,
                               "QELModelInstance::PrepareForBoolean : container QELSOLCR trouve");
  } else {
    QELIFactoryOfContainers_var factory(_modelContainer);
    void* made = nullptr;
    if (!factory || FAILED(factory->CreateContainer("QELSOLCR", "QELIContainer", "", &made)) ||
        !made) {
      GenDrwErrTrace().TraPrint(
          "GEN_DRW_ERR : QELModelInstance::PrepareForBoolean  -----> Creation du container KO : "
          "consequence ????");
      return false;
    }
    // The reference handed out by CreateContainer is adopted by the handle, not added again.
    _booleanContainer = QELIContainer_var(static_cast<QELIContainer*>(made), QELAdopt);
  }
  GenDrwRsltTrace().TraPrint(3, "QELModelInstance::PrepareForBoolean : Fin");
  return true;
}

// Only meaningful after PrepareForBoolean succeeded; each record's source is duplicated alone
// under a fresh journal.
void QELModelInstance::ReComputeScan() {
  if (!_booleanContainer) return;
  for (QELDrwFrRecord* record : _frList) {
    auto journal = std::make_unique<QELVexoJournalList>();
    QELListValQELBaseUnknown_var source;
    source.Append(record->sourceObject);
    QELListValQELBaseUnknown_var copies;
    {
      CurrentJournal current(journal.get());
      copies = DuplicateFrFromModel(source, _booleanContainer);
    }
    // No copy leaves the record as it was.
    if (copies.Size() == 0) continue;
    // A hidden copy leaves the record's object and journal untouched; the new journal is freed at
    // the end of the iteration, but the copy is still registered for removal.
    if (IsShown(copies[1])) {
      record->object = record->secondObject = copies[1];
      record->journal = std::move(journal);
    }
    AddCreatedObject(copies[1]);
  }
  GenDrwRsltTrace().TraPrint(4, "ReComputeScan -----> Nbre de Fr du Master selectionnees : %d",
                             _frList.Size());
}

// Computed on first call from the model container's 3D encumbrancy passed through MovedBox, then
// cached.
QELMathBox QELModelInstance::GetBox() {
  if (!_box) {
    QELDrw3DLinkAnalizer analyser{QELILinkableObject_var(_modelContainer)};
    _box = std::make_unique<QELMathBox>(MovedBox(analyser.Get3DEncumbrancy(1)));
  }
  return *_box;
}
