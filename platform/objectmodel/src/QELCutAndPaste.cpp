// Clipboard formats, association tables, the process clipboard and the default copy
// and paste of features.
#include <map>
#include <memory>
#include <mutex>

#include "LifeCycleObject.h"
#include "ObjectCCP_SPEC.h"
#include "QELClipboard.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"

// ---------------------------------------------------------------------------------------
// Formats

namespace {
std::mutex& FormatLock() {
  static std::mutex lock;
  return lock;
}
// Registered formats live until the process ends: callers keep their pointers.
std::map<std::string, std::unique_ptr<QELFormat>>& Formats() {
  static auto* formats = new std::map<std::string, std::unique_ptr<QELFormat>>;
  return *formats;
}
}  // namespace

QELFormat* QELFormat::RegisterFormat(const char* name) {
  if (!name || !*name) return nullptr;
  std::lock_guard<std::mutex> guard(FormatLock());
  auto& slot = Formats()[name];
  if (!slot) slot = std::make_unique<QELFormat>(name);
  return slot.get();
}

QELFormat* QELFormat::GetRegisteredFormat(const char* name) {
  if (!name) return nullptr;
  std::lock_guard<std::mutex> guard(FormatLock());
  auto it = Formats().find(name);
  return it == Formats().end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------------------------------
// Associations

namespace {
bool Same(const QELBaseUnknown_var& held, const QELBaseUnknown* object) {
  return object && held && held->IsEqual(object);
}
}  // namespace

HRESULT QELBaseUnknown_Associations::AddAssociation(QELBaseUnknown* source, QELBaseUnknown* copy) {
  if (!source || !copy) return E_INVALIDARG;
  for (const Pair& p : _pairs)
    if (Same(p.source, source)) return E_FAIL;
  _pairs.push_back({QELBaseUnknown_var(source), QELBaseUnknown_var(copy)});
  return S_OK;
}

void QELBaseUnknown_Associations::GetWasAssociatedTo(QELListValQELBaseUnknown_var& sources) const {
  for (const Pair& p : _pairs) sources.Append(p.source);
}

void QELBaseUnknown_Associations::GetIsAssociatedTo(QELListValQELBaseUnknown_var& copies) const {
  for (const Pair& p : _pairs) copies.Append(p.copy);
}

QELBaseUnknown_var QELBaseUnknown_Associations::WasAssociatedTo(int position) const {
  if (position < 1 || position > Size()) return QELBaseUnknown_var();
  return _pairs[position - 1].source;
}

QELBaseUnknown_var QELBaseUnknown_Associations::IsAssociatedTo(int position) const {
  if (position < 1 || position > Size()) return QELBaseUnknown_var();
  return _pairs[position - 1].copy;
}

QELBaseUnknown_var QELBaseUnknown_Associations::IsAssociatedTo(const QELBaseUnknown* source) const {
  for (const Pair& p : _pairs)
    if (Same(p.source, source)) return p.copy;
  return QELBaseUnknown_var();
}

QELBaseUnknown_var QELBaseUnknown_Associations::WasAssociatedTo(const QELBaseUnknown* copy) const {
  for (const Pair& p : _pairs)
    if (Same(p.copy, copy)) return p.source;
  return QELBaseUnknown_var();
}

// ---------------------------------------------------------------------------------------
// Clipboard

QELClipboard& QELClipboard::Get() {
  static QELClipboard* clipboard = new QELClipboard;  // outlives every static user
  return *clipboard;
}

QELContainer* QELClipboard::GetContainer() {
  if (!_document) _document = QELDocument::Create("QELClipboard");
  return _document ? _document->GetRoot() : nullptr;
}

void QELClipboard::Clear(const QELFormat* format) {
  _associations.RemoveAll();
  QELListValQELBaseUnknown_var held;
  std::swap(held, _objects);
  for (const QELBaseUnknown_var& object : held)
    if (QELSpecObject* feature = QELSpecObject::FromObject(object); feature && !feature->IsRemoved())
      feature->remove(1);  // the clipboard's own copies: nobody subscribes to them
  _formatCopy = QELFormat(format ? format->GetName() : "");
  _format = format ? &_formatCopy : nullptr;
}

int QELSpecIsClipSource(QELBaseUnknown* object) {
  if (!object) return 0;
  QELContainer* container = QELContainer::FromObject(object);
  if (!container)
    if (QELSpecObject* feature = QELSpecObject::FromObject(object)) container = feature->Container();
  if (!container) return 0;
  QELContainer* clip = QELClipboard::Get().GetContainer();
  for (QELContainer* c = container; c; c = c->Parent())
    if (c == clip) return 1;
  return container->GetDocument() && clip && container->GetDocument() == clip->GetDocument() ? 1 : 0;
}

// ---------------------------------------------------------------------------------------
// Default copy and paste of features

QEL_DEFINE_INTERFACE(QELICutAndPastable, QELBaseUnknown, nullptr, "ObjectModelerBase");
QEL_IMPLEMENT_CLASS(ObjectCCP_SPEC, QELBaseUnknown, DataExtension, "ObjectSpecsModeler", "QELSpecObject")
QEL_TIE(QELICutAndPastable, ObjectCCP_SPEC, 6);

QELSpecObject* ObjectCCP_SPEC::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

QELBaseUnknown_Associations& ObjectCCP_SPEC::LastPasteAssociations() {
  static auto* table = new QELBaseUnknown_Associations;
  return *table;
}

namespace {
QELListOfQELFormat ContainerFormat(QELSpecObject* feature) {
  QELListOfQELFormat formats;
  if (feature && feature->Container())
    if (QELFormat* f = QELFormat::RegisterFormat(feature->Container()->Type().c_str()))
      formats.push_back(f);
  return formats;
}

bool Holds(const QELListValQELBaseUnknown_var& list, QELBaseUnknown* object) {
  for (const QELBaseUnknown_var& item : list)
    if (item && item->IsEqual(object)) return true;
  return false;
}

// The feature, then its components depth first, each once.
void AddWithComponents(QELListValQELBaseUnknown_var& boundary, QELSpecObject* feature) {
  if (!feature || feature->IsRemoved() || Holds(boundary, feature)) return;
  boundary.Append(QELBaseUnknown_var(feature));
  for (QELSpecObject* held : feature->FeatureValues())
    if (held->Father() == feature) AddWithComponents(boundary, held);
}
}  // namespace

QELListOfQELFormat ObjectCCP_SPEC::ListExtractFormats() { return ContainerFormat(Feature()); }
QELListOfQELFormat ObjectCCP_SPEC::ListPasteFormats() { return ContainerFormat(Feature()); }
QELListOfQELFormat ObjectCCP_SPEC::ListRemoveFormats() { return ContainerFormat(Feature()); }
QELListOfQELFormat ObjectCCP_SPEC::ListLinkFormats() { return {}; }

int ObjectCCP_SPEC::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                    const QELListValQELBaseUnknown_var*, const QELFormat*) {
  QELSpecObject* feature = Feature();
  if (!feature) return 0;
  AddWithComponents(boundary, feature);
  return 1;
}

int ObjectCCP_SPEC::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                   const QELListValQELBaseUnknown_var* optional, const QELFormat* format) {
  return BoundaryExtract(boundary, optional, format);
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::CopyInto(const QELListValQELBaseUnknown_var& objects,
                                                      QELContainer* container,
                                                      QELBaseUnknown_Associations& associations) {
  QELListValQELBaseUnknown_var copies;
  if (!container) return copies;
  // All copies first, so that the data copied next can point at copies made later.
  std::vector<std::pair<QELSpecObject*, QELSpecObject*>> made;
  for (const QELBaseUnknown_var& object : objects) {
    QELSpecObject* source = QELSpecObject::FromObject(object);
    if (!source || source->IsRemoved() || associations.IsAssociatedTo(source)) continue;
    QELISpecObject_var copy(source->Instanciate(source->GetName(), container, 0), QELAdopt);
    QELSpecObject* feature = QELSpecObject::FromObject(copy);
    if (!feature) continue;
    associations.AddAssociation(source, feature);
    copies.Append(QELBaseUnknown_var(feature));
    made.emplace_back(source, feature);
  }
  auto map = [&associations](QELSpecObject* held) {
    return QELSpecObject::FromObject(associations.IsAssociatedTo(held));
  };
  for (auto& [source, copy] : made) copy->CopyDataFrom(*source, map);
  return copies;
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Extract(QELListValQELBaseUnknown_var& objects,
                                                     const QELFormat* format) {
  QELClipboard& clipboard = QELClipboard::Get();
  clipboard.Clear(format);
  QELListValQELBaseUnknown_var copies =
      CopyInto(objects, clipboard.GetContainer(), clipboard.GetAssociations());
  for (const QELBaseUnknown_var& copy : copies) clipboard.AddObject(copy);
  return copies;
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Paste(QELListValQELBaseUnknown_var& objects,
                                                   QELListValQELBaseUnknown_var* targets,
                                                   const QELFormat*) {
  QELContainer* container = nullptr;
  if (targets && targets->Size() > 0) {
    const QELBaseUnknown_var& target = (*targets)[1];
    container = QELContainer::FromObject(target);
    if (!container)
      if (QELSpecObject* feature = QELSpecObject::FromObject(target)) container = feature->Container();
  } else if (QELSpecObject* feature = Feature()) {
    container = feature->Container();
  }
  QELBaseUnknown_Associations& associations = LastPasteAssociations();
  associations.RemoveAll();
  QELListValQELBaseUnknown_var pasted;
  if (!container || container->IsRemoved()) return pasted;
  for (const QELBaseUnknown_var& copy : CopyInto(objects, container, associations))
    if (QELSpecObject* feature = QELSpecObject::FromObject(copy); feature && !feature->Father())
      pasted.Append(copy);
  return pasted;
}

int ObjectCCP_SPEC::Create(QELBaseUnknown_Associations&, const QELFormat*) { return 1; }

int ObjectCCP_SPEC::Update(QELBaseUnknown_Associations&, const QELFormat*, QELListValQELBaseUnknown_var&) {
  // References between copies already follow the copies when they are made.
  return 1;
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Link(QELListValQELBaseUnknown_var&,
                                                  QELListValQELBaseUnknown_var*, const QELFormat*) {
  return QELListValQELBaseUnknown_var();
}

int ObjectCCP_SPEC::Remove(QELListValQELBaseUnknown_var& objects, const QELFormat*) {
  int result = 1;
  // Held first: removing a father removes its components, which may come later in the list.
  QELListValQELBaseUnknown_var held = objects;
  for (const QELBaseUnknown_var& object : held) {
    QELSpecObject* feature = QELSpecObject::FromObject(object);
    if (!feature) {
      result = 0;
      continue;
    }
    if (!feature->IsRemoved()) feature->remove(0);
  }
  return result;
}
