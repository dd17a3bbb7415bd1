// Writing a document's records.
#include "QELDocumentWriter.h"

#include <filesystem>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELDocumentError.h"
#include "QELDocumentFile.h"
#include "QELDocumentLink.h"
#include "QELDocumentRecords.pb.h"
#include "QELEarlySpecAttr.h"
#include "QELFormula.h"
#include "QELIPersistentContent.h"
#include "QELOpenDocuments.h"
#include "QELSpecObject.h"
#include "QELWskParm.h"

namespace {

// The cast is tried on the object's implementation, not on the object itself; null gives null.
QELFormula* FormulaOf(QELBaseUnknown* object) {
  return dynamic_cast<QELFormula*>(object ? object->GetImpl() : nullptr);
}

// lexically_relative compares the path texts only, without touching the file system, and gives an
// empty path when no relative form exists.
std::string RelativeTo(const std::string& target, const std::string& folder) {
  std::error_code ec;
  std::filesystem::path relative = std::filesystem::path(target).lexically_relative(folder);
  return ec ? std::string() : relative.string();
}

}  // namespace

// The walk is taken here, so the order and indexes written are those of the document at
// construction; relative links are measured from the parent folder of the path's QELOpenDocuments
// key.
QELDocumentWriter::QELDocumentWriter(QELDocument* document, std::string path)
    : _document(document), _path(std::move(path)), _walk(document) {
  _folder = std::filesystem::path(QELOpenDocuments::Key(_path)).parent_path().string();
}

// The count is what the end record carries.
void QELDocumentWriter::Put(const qeldoc::Record& record) {
  QELDocumentFile::AppendRecord(_bytes, record.SerializeAsString());
  ++_records;
}

// Record order: header, document record, one record per walk step, contents, knowledge, then the
// end record, which carries the count of the records before it (the head included, itself not).
// Because a container's step precedes those of its members, a container record always comes before
// the records of its features.
std::string QELDocumentWriter::Write() {
  _bytes = QELDocumentFile::Header();
  qeldoc::Record head;
  head.mutable_document()->set_type(_document->GetType().ToUTF8());
  head.mutable_document()->set_init_flag(_document->GetInitFlag());
  Put(head);
  for (const QELDocumentWalk::Step& step : _walk.Steps()) {
    if (step.feature) PutFeature(step.feature);
    if (!step.container) continue;
    QELContainer* c = step.container;
    qeldoc::Record record;
    qeldoc::ContainerRecord& r = *record.mutable_container();
    r.set_index(_walk.ContainerIndex(c));
    // A container without a parent records 0, the index the walk gives the compound container;
    // is_root marks the document's root separately.
    r.set_parent(c->Parent() ? _walk.ContainerIndex(c->Parent()) : 0);
    r.set_name(c->Name());
    r.set_type(c->Type());
    r.set_base_type(c->BaseType());
    for (QELContainer* catalog : c->Catalogs()) r.add_catalogs(catalog->Name());
    r.set_init_flag(c->GetInitFlag());
    r.set_is_root(c == _document->GetRoot());
    Put(record);
  }
  PutContents();
  PutKnowledge();
  qeldoc::Record end;
  end.mutable_end()->set_records(_records);
  Put(end);
  return std::move(_bytes);
}

// Contents come after every feature and container record; only containers answering for persistent
// content get one, and a refusal stops the whole write with ContentRefused naming the container.
void QELDocumentWriter::PutContents() {
  for (QELContainer* c : _walk.Containers()) {
    QELIPersistentContent_var content(static_cast<QELBaseUnknown*>(c));
    if (!content) continue;
    qeldoc::Record record;
    record.mutable_content()->set_container(_walk.ContainerIndex(c));
    if (FAILED(content->SaveContent(*record.mutable_content()->mutable_bytes())))
      QELDocumentError::Raise("ContentRefused", {_path, c->Name(), "cannot be saved"});
    Put(record);
  }
}

// The start-up feature is kept by type and name, not by index.
void QELDocumentWriter::PutFeature(QELSpecObject* feature) {
  qeldoc::Record record;
  qeldoc::FeatureRecord& r = *record.mutable_feature();
  r.set_index(_walk.FeatureIndex(feature));
  r.set_container(_walk.ContainerIndex(feature->Container()));
  r.set_type(feature->Type());
  r.set_name(feature->GetName().ToUTF8());
  if (QELSpecObject* startUp = feature->StartUp()) {
    r.set_has_start_up(true);
    r.set_start_up_type(startUp->Type());
    r.set_start_up_name(startUp->GetName().ToUTF8());
  }
  r.set_up_to_date(feature->IsUpToDate() != 0);
  r.set_stamp(feature->GetStamp());
  PutAttributes(feature, r);
  PutLightAttributes(feature, r);
  Put(record);
}

// Each value record sets the field of whichever alternative the value holds; a null object handle
// leaves the value record empty. Kinds are stored as their int values.
void QELDocumentWriter::PutAttributes(QELSpecObject* feature, qeldoc::FeatureRecord& record) {
  for (const QELSpecObject::Attribute& a : feature->_attributes) {
    qeldoc::Attribute& saved = *record.add_attributes();
    saved.set_name(a.key->Name());
    saved.set_kind(static_cast<int>(a.key->GetKind()));
    saved.set_element_kind(static_cast<int>(a.key->GetElementKind()));
    for (const QELSpecObject::Value& v : a.values) {
      qeldoc::Value& value = *saved.add_values();
      if (const int* i = std::get_if<int>(&v)) value.set_integer(*i);
      if (const double* d = std::get_if<double>(&v)) value.set_real(*d);
      if (const auto* s = std::get_if<QELUnicodeString>(&v)) value.set_text(s->ToUTF8());
      if (const auto* h = std::get_if<QELBaseUnknown_var>(&v); h && *h)
        Refer(*h, *value.mutable_object(), feature, a.key->Name());
    }
  }
}

// Only light-weight features get the light flag and light attributes. An attribute whose data
// block is absent or fails to save keeps only its name, size, quality and flag; the archive's
// objects are referred in archive order under the attribute's name.
void QELDocumentWriter::PutLightAttributes(QELSpecObject* feature, qeldoc::FeatureRecord& record) {
  QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(feature);
  if (!light) return;
  record.set_light(true);
  if (QELEarlyAttribute* current = light->GetCurrentAttribute())
    record.set_current_attribute(current->GetName().ToUTF8());
  for (const auto& a : light->_attributes) {
    qeldoc::LightAttribute& saved = *record.add_light_attributes();
    saved.set_name(a->GetName().ToUTF8());
    saved.set_size(a->GetSize());
    saved.set_quality(a->GetQuality());
    saved.set_flag(a->GetFlag());
    QELEarlyDataArchive archive;
    // A block that is not saved leaves the attribute to what the feature makes.
    if (!a->GetData() || FAILED(QELEarlySaveData(a->GetData(), archive))) continue;
    saved.set_block_name(a->GetData()->GetName());
    saved.set_block(archive.bytes);
    for (const QELBaseUnknown_var& object : archive.objects)
      Refer(object, *saved.add_objects(), feature, saved.name());
  }
}

// Keyed by implementation, so two objects with one implementation share an index. A formula takes
// its index before its parameters: a formula F first met with output P and input Q gives F=0, P=1,
// Q=2. Parameters already present keep their indexes, which ends the recursion.
unsigned QELDocumentWriter::KnowledgeIndex(QELBaseUnknown* object) {
  QELBaseUnknown* impl = object->GetImpl();
  auto it = _knowledgeIndex.find(impl);
  if (it != _knowledgeIndex.end()) return it->second;
  unsigned index = static_cast<unsigned>(_knowledge.size());
  _knowledgeIndex[impl] = index;
  _knowledge.push_back(impl);
  // A formula brings the parameters it is defined over.
  if (QELFormula* formula = FormulaOf(impl)) {
    if (formula->GetOutput()) KnowledgeIndex(formula->GetOutput());
    for (QELWskParm* input : formula->GetInputs()) KnowledgeIndex(input);
  }
  return index;
}

// Checks run in order: a link object is written as itself, a parameter or formula by knowledge
// index, a saved feature of this walk by feature index, a content object of this document by
// container and address, and last an object owned by another open document as a link to it. An
// object with no such owner, or owned by this document yet reached by none of the earlier checks,
// raises UnownedValue naming the feature and attribute.
void QELDocumentWriter::Refer(QELBaseUnknown* object, qeldoc::ObjectRef& ref, QELSpecObject* feature,
                              const std::string& attribute) {
  if (!object) return;
  if (QELDocumentLink* link = QELDocumentLink::FromObject(object)) {
    qeldoc::DocumentLink& saved = *ref.mutable_link();
    saved.set_document_type(link->Type());
    saved.set_path(link->Path());
    saved.set_relative_path(RelativeTo(QELOpenDocuments::Key(link->Path()), _folder));
    saved.set_address(link->Address());
    return;
  }
  if (QELWskParm::Find(object) || FormulaOf(object)) return ref.set_knowledge(KnowledgeIndex(object));
  if (int index = _walk.FeatureIndex(QELSpecObject::FromObject(object)); index >= 0)
    return ref.set_feature(index);
  int container = -1;
  std::string address, path, type;
  if (_walk.ContentAddressOf(object, container, address)) {
    ref.mutable_content()->set_container(container);
    ref.mutable_content()->set_address(address);
    return;
  }
  QELBaseUnknown* owner = nullptr;
  if (QELOpenDocuments::FindOwner(object, path, type, address)) owner = QELOpenDocuments::Find(path);
  if (!owner || owner == static_cast<QELBaseUnknown*>(_document))
    QELDocumentError::Raise("UnownedValue", {_path, feature->GetName().ToUTF8(), attribute});
  qeldoc::DocumentLink& saved = *ref.mutable_link();
  saved.set_document_type(type);
  saved.set_path(path);
  saved.set_relative_path(RelativeTo(path, _folder));
  saved.set_address(address);
}

void QELDocumentWriter::PutKnowledge() {
  // Formulas add parameters as they are written: the list grows while walked.
  for (std::size_t i = 0; i < _knowledge.size(); ++i) {
    qeldoc::Record record;
    // Entries come only from parameters and formulas, so what is not a parameter is read as a
    // formula; i is the entry's knowledge index.
    if (QELWskParm* p = QELWskParm::Find(_knowledge[i])) {
      qeldoc::ParameterRecord& r = *record.mutable_parameter();
      r.set_index(static_cast<unsigned>(i));
      r.set_name(p->Name().ToUTF8());
      r.set_magnitude(p->GetMagnitude()->Name().ToUTF8());
      r.set_real(p->AsReal());
      r.set_text(p->GetText().ToUTF8());
      r.set_user_accessible(p->IsUserAccessible() != 0);
      // The owner is written only when it is a saved feature of this walk.
      int owner = _walk.FeatureIndex(QELSpecObject::FromObject(const_cast<QELBaseUnknown*>(p->GetOwner())));
      if (owner >= 0) r.mutable_owner()->set_feature(owner);
    } else {
      QELFormula* f = FormulaOf(_knowledge[i]);
      qeldoc::FormulaRecord& r = *record.mutable_formula();
      r.set_index(static_cast<unsigned>(i));
      r.set_name(f->Name().ToUTF8());
      r.set_comment(f->Comment().ToUTF8());
      r.set_body(f->Show().ToUTF8());
      r.set_user_access(f->UserAccess());
      r.set_synchronous(f->IsSynchronous() != 0);
      r.set_activated(f->IsActivated() != 0);
      r.set_hidden(f->IsHidden() != 0);
      r.set_updated(f->IsUpdated() != 0);
      // The output and inputs already have indexes, taken when the formula was first indexed, so
      // these calls only look them up.
      if (f->GetOutput()) r.set_output(KnowledgeIndex(f->GetOutput()));
      for (QELWskParm* input : f->GetInputs()) r.add_inputs(KnowledgeIndex(input));
    }
    Put(record);
  }
}
