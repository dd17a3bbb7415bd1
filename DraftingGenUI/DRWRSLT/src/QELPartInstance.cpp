/*
 * Wraps a part document as a drafting document instance. The constructor takes the result
 * container of the part's document as the place where section and detail tools live. Scan asks a
 * link analyser, in the "Unfolded" context when _unfolded is set, for a list mixing tools and
 * bodies, turns each body into a QELDrwFrRecord tied to the tool before it, and refreshes the
 * cached box. The destructor removes created objects: bodies through a topological operator of the
 * container's geometry factory, anything else through the generic removal.
 */
#include "QELPartInstance.h"

#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwFrRecord.h"
#include "QELDrwInstanceRemoval.h"
#include "QELGenDrwTraces.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELIContainerOfDocument.h"

namespace {

const char* const RemoveError =
    "GEN_DRW_ERR : QELPartInstance::~QELPartInstance  -----> remove d'un element KO, on continue";

// Null for a null object or one whose implementation is not a body.
QELBody* BodyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
}

// The geometry factory of a container, with a reference for the caller.
QELGeoFactory* FactoryOf(const QELIContainer_var& container) {
  void* out = nullptr;
  // Null when there is no container or it offers no geometry factory.
  if (!container || FAILED(container->QueryInterface(IID_QELGeoFactory, &out))) return nullptr;
  return static_cast<QELGeoFactory*>(out);
}

}  // namespace

QELPartInstance::QELPartInstance(const QELILinkableObject_var& linkable,
                                 const QELIProduct_var& product,
                                 const QELMathTransformation* transformation)
    : QELDocumentInstance("QELPart") {
  _linkable = linkable;
  _product = product;
  _transformation = std::make_unique<QELMathTransformation>(
      transformation ? *transformation : QELMathTransformation());
  // Section and detail tools of the part are made beside its geometry.
  QELDocument* document = _linkable ? _linkable->GetDocument() : nullptr;
  QELIContainerOfDocument_var containers(document);
  void* geometry = nullptr;
  // The container stays null when the part has no document or no result container; the destructor
  // then uses the generic removal for everything.
  if (containers && SUCCEEDED(containers->GetResultContainer(IID_QELIContainer, &geometry)) &&
      geometry)
    _booleanContainer = QELIContainer_var(static_cast<QELIContainer*>(geometry), QELAdopt);
}

QELPartInstance::~QELPartInstance() {
  GenDrwRsltTrace().TraPrint(4, "QELPartInstance::~QELPartInstance : %d objets crees",
                             _createdObjects.Size());
  // Obtained once for the whole loop and released after it.
  QELGeoFactory* factory = FactoryOf(_booleanContainer);
  for (const QELBaseUnknown_var& object : _createdObjects) {
    QELBody* body = BodyOf(object);
    // A body needs both the factory and the body interface to go through the operator; otherwise
    // it falls back to the generic removal.
    if (body && factory) {
      QELTopologicalOperator(factory).RemoveBody(body);
    } else {
      QELDrwInstanceRemoval::Remove(object, RemoveError);
    }
  }
  // Emptied after the loop, whatever each removal gave.
  _createdObjects.RemoveAll();
  if (factory) factory->Release();
}

QELIContainer_var QELPartInstance::GetPartContainer() const {
  QELDocument* document = _linkable ? _linkable->GetDocument() : nullptr;
  // Null when the linkable has no document; otherwise the root container, whose reference is
  // adopted by the handle.
  return document ? QELIContainer_var(
                        static_cast<QELIContainer*>(document->GetRootContainer("QELIContainer")),
                        QELAdopt)
                  : QELIContainer_var();
}

void QELPartInstance::FillFromToolsAndBodies(const QELListValQELBaseUnknown_var& toolsAndBodies) {
  // Earlier records are dropped, so rescanning does not pile them up.
  ClearFrList();
  QELBaseUnknown_var tool;
  for (const QELBaseUnknown_var& element : toolsAndBodies) {
    // A non-body becomes the tool for the bodies after it: [T1, B1, B2, T2, B3] links B1 and B2 to
    // T1 and B3 to T2; bodies before any tool get a null linkable.
    if (!BodyOf(element)) {
      tool = element;
      continue;
    }
    auto* record = new QELDrwFrRecord();
    record->flag = 1;
    record->object = record->secondObject = record->sourceObject = element;
    record->linkable = QELILinkableObject_var(tool);
    // Each record starts with an empty journal of its own.
    record->journal = std::make_unique<QELVexoJournalList>();
    _frList.Append(record);
  }
}

void QELPartInstance::Scan() {
  QELDrw3DLinkAnalizer analyser(_linkable);
  if (_unfolded) analyser.SetContext("Unfolded");
  QELListValQELBaseUnknown_var toolsAndBodies;
  analyser.GetListOfToolsAndBodies(toolsAndBodies);
  FillFromToolsAndBodies(toolsAndBodies);
  // The box is replaced only when at least one body was found; otherwise it keeps its previous or
  // default-constructed value.
  if (!_box) _box = std::make_unique<QELMathBox>();
  if (_frList.Size() > 0) *_box = MovedBox(analyser.Get3DEncumbrancy(1));
}

// Lazily computed when Scan has not made the box, using an analyser with no context set.
QELMathBox QELPartInstance::GetBox() {
  if (!_box) {
    QELDrw3DLinkAnalizer analyser(_linkable);
    _box = std::make_unique<QELMathBox>(MovedBox(analyser.Get3DEncumbrancy(1)));
  }
  return *_box;
}
