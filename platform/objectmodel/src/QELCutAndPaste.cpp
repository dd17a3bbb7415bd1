// Clipboard formats, association tables, the process clipboard and the default copy
// and paste of features.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "LifeCycleObject.h"
#include "ObjectCCP_SPEC.h"
#include "QELClipboard.h"
#include "QELContainer.h"
#include "QELDocument.h"
#include "QELISpecObject.h"
#include "QELSpecPaste.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "TIE_QELICutAndPastable.h"

// ---------------------------------------------------------------------------------------
// Formats

namespace {
// Guards the format registry; the OLE binding set below is not under it.
std::mutex& FormatLock() {
  static std::mutex lock;
  return lock;
}
// Registered formats live until the process ends: callers keep their pointers.
std::map<std::string, std::unique_ptr<QELFormat>>& Formats() {
  // Each format sits behind its own unique_ptr, so its address does not change as the map grows.
  static auto* formats = new std::map<std::string, std::unique_ptr<QELFormat>>;
  return *formats;
}
}  // namespace

// Registering a name twice returns the same object; a null or empty name gives null.
QELFormat* QELFormat::RegisterFormat(const char* name) {
  if (!name || !*name) return nullptr;
  std::lock_guard<std::mutex> guard(FormatLock());
  auto& slot = Formats()[name];
  if (!slot) slot = std::make_unique<QELFormat>(name);
  return slot.get();
}

// A lookup only: it never creates a format.
QELFormat* QELFormat::GetRegisteredFormat(const char* name) {
  if (!name) return nullptr;
  std::lock_guard<std::mutex> guard(FormatLock());
  auto it = Formats().find(name);
  return it == Formats().end() ? nullptr : it->second.get();
}

// The OLE insertion formats the application has bound.
namespace {
// Only these two names are taken as OLE insertion formats.
bool IsOleInsertionName(const char* name) {
  return name && (std::string_view(name) == "Embed Source" || std::string_view(name) == "Link Source");
}
std::set<std::string>& BoundOleFormats() {
  static auto* bound = new std::set<std::string>;
  return *bound;
}
}  // namespace

// A format comes back only while it is bound: set by SpecSetOleInsertionFormat and not reset
// since.
QELFormat* SpecBindOleInsertionFormat(const char* name) {
  if (!IsOleInsertionName(name) || !BoundOleFormats().count(name)) return nullptr;
  return QELFormat::GetRegisteredFormat(name);
}

void SpecSetOleInsertionFormat(const char* name) {
  if (!IsOleInsertionName(name)) return;
  // Registering first makes sure that the GetRegisteredFormat call in SpecBindOleInsertionFormat
  // finds it.
  QELFormat::RegisterFormat(name);
  BoundOleFormats().insert(name);
}

// Resetting unbinds the name, but the registered format stays.
void SpecResetOleInsertionFormat(const char* name) {
  if (IsOleInsertionName(name)) BoundOleFormats().erase(name);
}

// ---------------------------------------------------------------------------------------
// Associations

namespace {
// Identity goes through IsEqual; a null on either side never matches.
bool Same(const QELBaseUnknown_var& held, const QELBaseUnknown* object) {
  return object && held && held->IsEqual(object);
}
}  // namespace

// Each source has one pair: adding a source again replaces its copy, which may be null. The search
// is a linear scan.
HRESULT QELBaseUnknown_Associations::AddAssociation(QELBaseUnknown* source, QELBaseUnknown* copy) {
  if (!source) return E_INVALIDARG;
  for (Pair& p : _pairs)
    if (Same(p.source, source)) {
      p.copy = QELBaseUnknown_var(copy);
      return S_OK;
    }
  _pairs.push_back({QELBaseUnknown_var(source), QELBaseUnknown_var(copy)});
  return S_OK;
}

int QELBaseUnknown_Associations::HasSource(const QELBaseUnknown* source) const {
  for (const Pair& p : _pairs)
    if (Same(p.source, source)) return 1;
  return 0;
}

// A pending pair is kept only when both sides are non-null.
void QELBaseUnknown_Associations::AddPendingData(QELBaseUnknown* source, QELBaseUnknown* copy) {
  if (source && copy) _pendingData.emplace_back(QELBaseUnknown_var(source), QELBaseUnknown_var(copy));
}

std::vector<std::pair<QELBaseUnknown_var, QELBaseUnknown_var>> QELBaseUnknown_Associations::TakePendingData() {
  // std::exchange hands over the pending list and leaves it empty, so each pending pair is handed
  // out once.
  return std::exchange(_pendingData, {});
}

void QELBaseUnknown_Associations::GetWasAssociatedTo(QELListValQELBaseUnknown_var& sources) const {
  for (const Pair& p : _pairs) sources.Append(p.source);
}

void QELBaseUnknown_Associations::GetIsAssociatedTo(QELListValQELBaseUnknown_var& copies) const {
  for (const Pair& p : _pairs) copies.Append(p.copy);
}

// Positions are 1-based; one out of range gives null.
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

// Reverse lookup by the copy; the first pair that matches wins.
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
  // The clipboard's document is made on first need; if that fails, the call gives null and tries
  // again next time.
  if (!_document) _document = QELDocument::Create("QELClipboard");
  return _document ? _document->GetRoot() : nullptr;
}

// The table is emptied and the held list swapped out before anything is removed, so the clipboard
// holds nothing while its old copies go. The format's name is kept in the clipboard's own storage.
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

// An object is a clip source when it, or the container of the feature it is, lies at or under the
// clipboard container, or lies in the clipboard's document. GetContainer may create that document.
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
// Copy and paste of features, shared by the feature and container extensions

namespace {
// One table is shared by every paste and emptied at the start of each; LastPasteAssociations
// exposes it after the paste.
QELBaseUnknown_Associations& PasteTable() {
  static auto* table = new QELBaseUnknown_Associations;
  return *table;
}

// Each source container goes to the destination: a source's Create finds it there.
void AssociateContainers(const QELListValQELBaseUnknown_var& objects, QELContainer* destination,
                         QELBaseUnknown_Associations& table) {
  // Each source feature's container is mapped to the destination once; ObjectCCP_SPEC::Create
  // reads this mapping to find where its copy goes.
  for (const QELBaseUnknown_var& object : objects) {
    QELSpecObject* source = QELSpecObject::FromObject(object);
    QELContainer* from = source && !source->IsRemoved() ? source->Container() : nullptr;
    if (from && !table.HasSource(from)) table.AddAssociation(from, destination);
  }
}

// The new copies of the table that have no father, in table order, each once.
QELListValQELBaseUnknown_var TopCopies(const QELBaseUnknown_Associations& table) {
  QELListValQELBaseUnknown_var top;
  for (int i = 1; i <= table.Size(); ++i) {
    QELSpecObject* copy = QELSpecObject::FromObject(table.IsAssociatedTo(i));
    // A copy with a father is reached through its top copy, so it is left out.
    if (copy && !copy->IsRemoved() && !copy->Father() && !top.Locate(QELBaseUnknown_var(copy)))
      top.Append(QELBaseUnknown_var(copy));
  }
  return top;
}
}  // namespace

QELListOfQELFormat QELSpecPaste::FormatOf(const QELContainer* container) {
  QELListOfQELFormat formats;
  if (container)
    if (QELFormat* f = QELFormat::RegisterFormat(container->Type().c_str())) formats.push_back(f);
  return formats;
}

void QELSpecPaste::AddWithComponents(QELListValQELBaseUnknown_var& boundary, QELSpecObject* feature) {
  // Stops on null, removed, or already-listed features, so a cycle of components ends. The
  // components are the feature values whose father is this feature, visited depth-first.
  if (!feature || feature->IsRemoved() || boundary.Locate(QELBaseUnknown_var(feature))) return;
  boundary.Append(QELBaseUnknown_var(feature));
  for (QELSpecObject* held : feature->FeatureValues())
    if (held->Father() == feature) AddWithComponents(boundary, held);
}

int QELSpecPaste::MakeCopy(QELSpecObject* source, QELContainer* container, QELBaseUnknown_Associations& table) {
  // The copy takes the source's own name.
  return source ? MakeCopy(source, container, table, source->GetName()) : 0;
}

int QELSpecPaste::MakeCopy(QELSpecObject* source, QELContainer* container, QELBaseUnknown_Associations& table,
                           const QELUnicodeString& name) {
  if (!source || source->IsRemoved()) return 0;
  // A source already copied counts as success, so repeated calls make one copy.
  if (table.HasSource(source)) return 1;
  if (!container || container->IsRemoved()) return 0;
  // The returned reference is adopted and released when made goes out of scope.
  QELISpecObject_var made(source->Instanciate(name, container, 0), QELAdopt);
  QELSpecObject* copy = QELSpecObject::FromObject(made);
  if (!copy) return 0;
  // The association is recorded before any data is copied, and the pending pair waits for
  // CopyPendingData.
  table.AddAssociation(source, copy);
  table.AddPendingData(source, copy);
  return 1;
}

void QELSpecPaste::CopyPendingData(QELBaseUnknown_Associations& table) {
  // Translates a feature the source refers to into its copy; null when that feature was not
  // copied.
  auto map = [&table](QELSpecObject* held) { return QELSpecObject::FromObject(table.IsAssociatedTo(held)); };
  std::vector<std::pair<QELSpecObject*, QELSpecObject*>> copied;
  auto pending = table.TakePendingData();  // held until the knowledge objects follow
  for (auto& [from, to] : pending) {
    QELSpecObject* source = QELSpecObject::FromObject(from);
    QELSpecObject* copy = QELSpecObject::FromObject(to);
    // A copy an extension replaced or removed meanwhile takes nothing.
    QELBaseUnknown_var now = table.IsAssociatedTo(source);
    if (!source || !copy || copy->IsRemoved() || !now || !now->IsEqual(copy)) continue;
    // Only the copies whose data was copied go on to CopyKnowledge.
    if (SUCCEEDED(copy->CopyDataFrom(*source, map))) copied.emplace_back(source, copy);
  }
  CopyKnowledge(copied, table);
}

QELListValQELBaseUnknown_var QELSpecPaste::Extract(const QELListValQELBaseUnknown_var& objects,
                                                   const QELFormat* format) {
  QELClipboard& clipboard = QELClipboard::Get();
  // The copy replaces whatever the clipboard held.
  clipboard.Clear(format);
  QELBaseUnknown_Associations& table = clipboard.GetAssociations();
  QELListValQELBaseUnknown_var copies;
  // All copies first, so that the data copied next can point at copies made later.
  for (const QELBaseUnknown_var& object : objects) {
    QELSpecObject* source = QELSpecObject::FromObject(object);
    if (!source || source->IsRemoved() || table.HasSource(source)) continue;
    // A source that fails to copy is left out of the result.
    if (MakeCopy(source, clipboard.GetContainer(), table)) copies.Append(table.IsAssociatedTo(source));
  }
  CopyPendingData(table);
  // Copies join the clipboard's list only after their data is in.
  for (const QELBaseUnknown_var& copy : copies) clipboard.AddObject(copy);
  return copies;
}

QELListValQELBaseUnknown_var QELSpecPaste::Paste(const QELListValQELBaseUnknown_var& objects,
                                                 QELContainer* container, const QELFormat* format,
                                                 bool light) {
  // The shared table is emptied even when the container is unusable, so an empty result never
  // leaves an older paste's table behind.
  QELBaseUnknown_Associations& table = PasteTable();
  table.RemoveAll();
  if (!container || container->IsRemoved()) return QELListValQELBaseUnknown_var();
  AssociateContainers(objects, container, table);
  QELListValQELBaseUnknown_var held = objects;  // a Create may change what the caller holds
  for (const QELBaseUnknown_var& object : held) {
    // A light paste copies directly; a full paste asks each object's copy-and-paste interface to
    // Create, leaving the choice to its extension. Objects without the interface are skipped.
    if (light) {
      MakeCopy(QELSpecObject::FromObject(object), container, table);
    } else if (QELICutAndPastable_var ccp(object); ccp) {
      ccp->Create(table, format);
    }
  }
  CopyPendingData(table);
  // The result is the top-level copies, not every copy made.
  return TopCopies(table);
}

int QELSpecPaste::Remove(const QELListValQELBaseUnknown_var& objects) {
  // The result is 0 if any entry is no feature, yet the rest are still removed. A feature already
  // removed, for example as a component of one removed earlier, is skipped.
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

// ---------------------------------------------------------------------------------------
// Default copy and paste of features

QEL_DEFINE_INTERFACE(QELICutAndPastable, QELBaseUnknown, nullptr, "ObjectModelerBase");
// Every feature's late type chain leads to "QELSpecObject", where this default extension is
// registered.
QEL_IMPLEMENT_CLASS(ObjectCCP_SPEC, QELBaseUnknown, DataExtension, "ObjectSpecsModeler", "QELSpecObject")
QEL_TIE(QELICutAndPastable, ObjectCCP_SPEC, 6);

QELSpecObject* ObjectCCP_SPEC::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

QELBaseUnknown_Associations& ObjectCCP_SPEC::LastPasteAssociations() { return PasteTable(); }

namespace {
QELContainer* ContainerOf(QELSpecObject* feature) { return feature ? feature->Container() : nullptr; }
}  // namespace

// One format, named after the type of the feature's container; empty when the extension is not on
// a feature.
QELListOfQELFormat ObjectCCP_SPEC::ListExtractFormats() { return QELSpecPaste::FormatOf(ContainerOf(Feature())); }
QELListOfQELFormat ObjectCCP_SPEC::ListPasteFormats() { return QELSpecPaste::FormatOf(ContainerOf(Feature())); }
QELListOfQELFormat ObjectCCP_SPEC::ListRemoveFormats() { return QELSpecPaste::FormatOf(ContainerOf(Feature())); }
QELListOfQELFormat ObjectCCP_SPEC::ListLinkFormats() { return {}; }

int ObjectCCP_SPEC::BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                                    const QELListValQELBaseUnknown_var*, const QELFormat*) {
  QELSpecObject* feature = Feature();
  // 0 when the extended object is not a feature.
  if (!feature) return 0;
  QELSpecPaste::AddWithComponents(boundary, feature);
  return 1;
}

int ObjectCCP_SPEC::BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                                   const QELListValQELBaseUnknown_var* optional, const QELFormat* format) {
  // Named, not virtual: a derived extension's copy rules must not shape what a removal
  // takes.
  return ObjectCCP_SPEC::BoundaryExtract(boundary, optional, format);
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Extract(QELListValQELBaseUnknown_var& objects,
                                                     const QELFormat* format) {
  return QELSpecPaste::Extract(objects, format);
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Paste(QELListValQELBaseUnknown_var& objects,
                                                   QELListValQELBaseUnknown_var* targets,
                                                   const QELFormat* format) {
  QELContainer* container = nullptr;
  if (targets && targets->Size() > 0) {
    // Lists are 1-based: the first target decides. It is either a container or a feature, whose
    // container is used. Without targets, the copies go to this feature's own container.
    const QELBaseUnknown_var& target = (*targets)[1];
    container = QELContainer::FromObject(target);
    if (!container) container = ContainerOf(QELSpecObject::FromObject(target));
  } else {
    container = ContainerOf(Feature());
  }
  return QELSpecPaste::Paste(objects, container, format, false);
}

int ObjectCCP_SPEC::Create(QELBaseUnknown_Associations& associations, const QELFormat*) {
  QELSpecObject* feature = Feature();
  if (!feature || feature->IsRemoved()) return 0;
  // A feature already copied, for example as part of an earlier Create, is not copied again.
  if (associations.HasSource(feature)) return 1;
  // The destination is what AssociateContainers mapped this feature's container to; when there is
  // none, MakeCopy gets null and returns 0.
  QELContainer* destination = QELContainer::FromObject(associations.IsAssociatedTo(feature->Container()));
  return QELSpecPaste::MakeCopy(feature, destination, associations);
}

int ObjectCCP_SPEC::Update(QELBaseUnknown_Associations&, const QELFormat*, QELListValQELBaseUnknown_var&) {
  // References between copies already follow the copies when they are made.
  return 1;
}

QELListValQELBaseUnknown_var ObjectCCP_SPEC::Link(QELListValQELBaseUnknown_var&,
                                                  QELListValQELBaseUnknown_var*, const QELFormat*) {
  return QELListValQELBaseUnknown_var();
}

// Removal of the listed features, the same as for containers.
int ObjectCCP_SPEC::Remove(QELListValQELBaseUnknown_var& objects, const QELFormat*) {
  return QELSpecPaste::Remove(objects);
}
