// Reading a document file: checks every record, then makes the document.
#include "QELDocumentReader.h"

#include <filesystem>

#include "QELContainer.h"
#include "QELDictionary.h"
#include "QELDocument.h"
#include "QELDocumentError.h"
#include "QELDocumentFile.h"
#include "QELDocumentLink.h"
#include "QELDocumentRecords.pb.h"
#include "QELEarlySpecAttr.h"
#include "QELException.h"
#include "QELFormula.h"
#include "QELICreateInstance.h"
#include "QELIPersistentContent.h"
#include "QELISpecAttrKey.h"
#include "QELOpenDocuments.h"
#include "QELParmDictionary.h"
#include "QELSpecObject.h"
#include "QELWskParm.h"

namespace {

// Whether a saved value has the form its attribute's kind stores.
bool FitsKind(QELAttrKind kind, const qeldoc::Value& value) {
  // An empty value fits any kind, and integers serve Integer, Boolean and Octet attributes alike.
  // A real saved for an Integer attribute gives false, which GiveAttribute reports as damage.
  switch (value.value_case()) {
    case qeldoc::Value::VALUE_NOT_SET:
      return true;
    case qeldoc::Value::kInteger:
      return kind == QELAttrKind::Integer || kind == QELAttrKind::Boolean || kind == QELAttrKind::Octet;
    case qeldoc::Value::kReal:
      return kind == QELAttrKind::Real;
    case qeldoc::Value::kText:
      return kind == QELAttrKind::String;
    case qeldoc::Value::kObject:
      return kind == QELAttrKind::SpecObject || kind == QELAttrKind::Component || kind == QELAttrKind::External;
    default:
      return false;
  }
}

}  // namespace

// The folder of the path as the open-documents table keys it; links read from this file resolve
// their relative paths against it.
QELDocumentReader::QELDocumentReader(std::string path) : _path(std::move(path)) {
  _folder = std::filesystem::path(QELOpenDocuments::Key(_path)).parent_path().string();
}

QELDocumentReader::~QELDocumentReader() = default;

// Never returns: Raise throws the Damaged error naming the file and the place.
void QELDocumentReader::Damaged(const std::string& where) { QELDocumentError::Raise("Damaged", {_path, where}); }

QELDocument* QELDocumentReader::Read() { return ReadBytes(QELDocumentFile::Load(_path)); }

// Parse raises before any document exists. A failure in Build takes the partly made document down,
// so nothing of it is left held.
QELDocument* QELDocumentReader::ReadBytes(const std::string& bytes) {
  Parse(bytes);
  try {
    Build();
  } catch (...) {
    // Releases the parameters and formulas already made.
    _knowledge.clear();
    if (_document) {
      TakeOutMisKinded();  // a failure before the check leaves them in
      // The document is closed, then its creation reference released; the original exception goes
      // on unchanged.
      _document->Close();
      _document->Release();
      _document = nullptr;
    }
    throw;
  }
  _knowledge.clear();
  // The caller gets the creation reference, and _document is left null.
  return std::exchange(_document, nullptr);
}

// Checks every record before any object is made, so a file that fails here never half-builds a
// document.
void QELDocumentReader::Parse(const std::string& bytes) {
  std::vector<QELDocumentFile::Record> records = QELDocumentFile::Split(_path, bytes);
  bool ended = false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    // Named only when something is wrong: a large file holds many records.
    auto where = [&] { return "record " + std::to_string(i + 1) + " at byte " + std::to_string(records[i].offset); };
    if (ended) Damaged(where() + " follows the end");
    auto record = std::make_unique<qeldoc::Record>();
    // Split keeps every payload at most MaxRecordSize, so the size fits an int.
    if (!record->ParseFromArray(records[i].payload.data(), static_cast<int>(records[i].payload.size())))
      Damaged(where() + " cannot be decoded");
    // The first record must carry the document, whose type Build uses.
    if (i == 0 && !record->has_document()) Damaged(where() + " is not the document's");
    if (record->has_end()) {
      // The end record counts the records before it: as the fourth record, at index 3, it must say
      // 3.
      if (record->end().records() != i) Damaged(where() + " counts other records");
      ended = true;
    }
    _records.push_back(std::move(record));
  }
  // A file holding only its header has no record; one without an end record was cut short.
  if (_records.empty()) QELDocumentError::Raise("Truncated", {_path, "it holds no record"});
  if (!ended) QELDocumentError::Raise("Truncated", {_path, "it ends after record " + std::to_string(_records.size())});
}

// Order matters. Containers and features are made in record order, and kinds are checked once all
// catalogs are loaded. Contents and knowledge come next, and values last, because values refer to
// features, content objects and knowledge objects.
void QELDocumentReader::Build() {
  const qeldoc::DocumentRecord& head = _records.front()->document();
  _document = QELDocument::CreateBare(head.type().c_str());
  // CreateBare gives null only for a null or empty type.
  if (!_document) Damaged("the document has no type");
  _document->Init(head.init_flag());
  for (const auto& record : _records) {
    if (record->has_container()) MakeContainer(*record);
    if (record->has_feature()) MakeFeature(record->feature());
  }
  CheckKinds();
  ReadContents();
  MakeKnowledge();
  for (const auto& record : _records)
    if (record->has_feature()) GiveValues(record->feature());
}

// Indexes may only name containers already made, that is, from earlier records; any other index is
// damage.
QELContainer* QELDocumentReader::ContainerAt(unsigned index) {
  if (index >= _containers.size()) Damaged("container " + std::to_string(index) + " does not exist");
  return _containers[index];
}

QELSpecObject* QELDocumentReader::FeatureAt(unsigned index) {
  if (index >= _features.size()) Damaged("feature " + std::to_string(index) + " does not exist");
  return _features[index];
}

void QELDocumentReader::MakeContainer(const qeldoc::Record& record) {
  const qeldoc::ContainerRecord& r = record.container();
  // Containers must come with indexes 0, 1, 2 and so on, in record order.
  if (r.index() != _containers.size()) Damaged("container " + std::to_string(r.index()) + " is out of order");
  QELContainer* container = nullptr;
  // Index 0 is the compound container, and the root record maps to the root that CreateBare made;
  // neither is created again.
  if (r.index() == 0) {
    container = _document->GetCompoundContainer();
  } else if (r.is_root()) {
    container = _document->GetRoot();
  } else {
    QELContainer* parent = ContainerAt(r.parent());
    if (r.name().empty() || r.type().empty()) Damaged("container " + std::to_string(r.index()) + " has no name");
    // A saved base type is registered only for a type the dictionary does not know yet, so known
    // types keep their super types.
    if (!r.base_type().empty() && !QELDictionary::GetSuperType(r.type().c_str()))
      QELDictionary::SetSuperType(r.type().c_str(), r.base_type().c_str());
    container = new QELContainer(r.name().c_str(), r.type().c_str(), r.base_type().c_str(), _document, parent);
    parent->AddMember(container);
    container->Release();  // its parent holds it
  }
  _containers.push_back(container);
  for (const std::string& catalog : r.catalogs())
    if (FAILED(container->LoadCatalog(catalog.c_str(), "QELIContainer", nullptr)))
      QELDocumentError::Raise("UnknownCatalog", {_path, r.name(), catalog});
  // An init flag of -1 skips Init.
  if (r.init_flag() != -1) container->Init(r.init_flag());
}

void QELDocumentReader::MakeFeature(const qeldoc::FeatureRecord& r) {
  // Features must also come in index order, and their container must already exist.
  if (r.index() != _features.size()) Damaged("feature " + std::to_string(r.index()) + " is out of order");
  QELContainer* container = ContainerAt(r.container());
  QELUnicodeString name(r.name());
  QELSpecObject* feature = nullptr;
  if (r.light()) {
    feature = MakeLight(r, container);
  } else if (r.has_start_up()) {
    // The start-up is looked up in the feature's container by type and name; if none is found,
    // UnknownStartUp is raised.
    QELSpecObject* startUp = container->FindStartUp(QELUnicodeString(r.start_up_type()),
                                                    QELUnicodeString(r.start_up_name()));
    if (!startUp) QELDocumentError::Raise("UnknownStartUp", {_path, r.name(), r.start_up_type()});
    feature = new QELSpecObject(r.type().c_str(), name, startUp, container);
    feature->Release();  // the container holds it
  } else {
    feature = new QELSpecObject(r.type().c_str(), name, nullptr, container);
    feature->Release();
  }
  _features.push_back(feature);
}

QELSpecObject* QELDocumentReader::MakeLight(const qeldoc::FeatureRecord& r, QELContainer* container) {
  QELBaseUnknown* made = nullptr;
  QELEarlySpecAttr* light = nullptr;
  // The created object counts only if it is a light-weight feature. held adopts the creation
  // reference so that it is released on every path, including the raise below.
  if (SUCCEEDED(QELCreateInstanceOfType(r.type().c_str(), &made))) light = QELEarlySpecAttr::FromObject(made);
  QELBaseUnknown_var held(made, QELAdopt);
  // An object already in a container, or removed, cannot take the saved place.
  if (!light || light->Container() || light->IsRemoved())
    QELDocumentError::Raise("UnknownLateType", {_path, r.name(), r.type()});
  // Its container is set before it is added.
  light->_container = container;
  if (FAILED(container->AddMember(light))) Damaged("feature " + r.name() + " cannot be placed");
  light->SetName(QELUnicodeString(r.name()));
  return light;
}

// A late type chooses the classes that serve an object's interfaces: a saved type that
// claims another kind of object (a container typed as a feature, a plain feature typed
// as a light-weight one) would have that class's code run on it. Such objects are taken
// out of their containers, so that closing the document never asks them anything; the
// description of the first is answered, empty when there is none.
std::string QELDocumentReader::TakeOutMisKinded() {
  std::string first;
  // Features first, and containers from the last made: whatever is taken out may take
  // its members with it.
  for (QELSpecObject*& feature : _features) {
    // Light-weight features pass, since being an early spec attribute is their kind.
    if (!feature || QELEarlySpecAttr::FromObject(feature)) continue;
    const std::string type = feature->GetType().ToUTF8();
    // A feature is mis-kinded when its late type makes it a container or a light-weight feature,
    // or when its type offers QELICreateInstance.
    if (!feature->IsAKindOf("QELContainer") && !feature->IsAKindOf("QELEarlySpecAttr") &&
        !QELDictionary::IsOffered(type.c_str(), IID_QELICreateInstance))
      continue;
    first = "feature " + feature->GetName().ToUTF8() + " has the type of another kind of object";
    // Removed from its container and its slot cleared, so later steps skip it.
    if (feature->Container()) feature->Container()->RemoveMember(feature);
    feature = nullptr;
  }
  for (auto it = _containers.rbegin(); it != _containers.rend(); ++it) {
    QELContainer*& container = *it;
    // A container whose type makes it a feature or a light-weight feature is taken out of its
    // parent.
    if (!container || !(container->IsAKindOf("QELSpecObject") || container->IsAKindOf("QELEarlySpecAttr"))) continue;
    first = "container " + container->Name() + " has the type of a feature";
    if (container->Parent()) container->Parent()->RemoveMember(container);
    container = nullptr;
  }
  if (!first.empty()) {
    // Taken out with their parents, others may be gone: the read stops here.
    _features.clear();
    _containers.clear();
  }
  return first;
}

// Checked once every catalog is loaded, as catalogs give types their super types.
void QELDocumentReader::CheckKinds() {
  // Raises Damaged with the description of the first mis-kinded object found.
  if (std::string first = TakeOutMisKinded(); !first.empty()) Damaged(first);
}

void QELDocumentReader::ReadContents() {
  for (const auto& record : _records) {
    if (!record->has_content()) continue;
    // The record's container must keep content through QELIPersistentContent. If it does not, or
    // refuses the bytes, ContentRefused names it.
    QELContainer* container = ContainerAt(record->content().container());
    QELIPersistentContent_var content(static_cast<QELBaseUnknown*>(container));
    if (!content) QELDocumentError::Raise("ContentRefused", {_path, container->Name(), "keeps no content"});
    if (FAILED(content->ReadContent(record->content().bytes())))
      QELDocumentError::Raise("ContentRefused", {_path, container->Name(), "cannot be read"});
  }
}

void QELDocumentReader::MakeKnowledge() {
  for (const auto& record : _records) {
    if (!record->has_parameter()) continue;
    const qeldoc::ParameterRecord& r = record->parameter();
    // The magnitude is found by name. An unknown magnitude, or an index already used, is damage.
    QELWskMagnitude* magnitude = QELParmDictionary::FindType(QELUnicodeString(r.magnitude()));
    if (!magnitude || _knowledge.count(r.index())) Damaged("parameter " + r.name() + " cannot be made");
    auto* parameter = new QELWskParm(magnitude, QELUnicodeString(r.name()));
    // Stored with its creation reference adopted before it is restored, so a raise further on
    // still releases it when the map is cleared.
    _knowledge[r.index()] = QELBaseUnknown_var(parameter, QELAdopt);
    parameter->RestoreStored(r.real(), QELUnicodeString(r.text()));
    parameter->SetUserAccessible(r.user_accessible());
    // The owner, when saved, must be a feature already made.
    if (r.owner().has_feature()) parameter->SetOwner(FeatureAt(r.owner().feature()));
  }
  // Formulas last: they are defined over parameters.
  for (const auto& record : _records) {
    if (!record->has_formula()) continue;
    const qeldoc::FormulaRecord& r = record->formula();
    // An index that names a formula, or nothing, gives no parameter and is damage.
    auto parameterAt = [&](unsigned index) {
      auto it = _knowledge.find(index);
      QELWskParm* parameter = it == _knowledge.end() ? nullptr : QELWskParm::Find(it->second);
      if (!parameter) Damaged("formula " + r.name() + " names no parameter " + std::to_string(index));
      return parameter;
    };
    std::vector<QELWskParm*> inputs;
    for (unsigned input : r.inputs()) inputs.push_back(parameterAt(input));
    QELWskParm* output = parameterAt(r.output());
    auto* formula = new QELFormula(QELUnicodeString(r.name()), QELUnicodeString(r.comment()));
    QELBaseUnknown_var held(formula, QELAdopt);
    // A formula's index must be new, and its body must define the output over the inputs.
    if (_knowledge.count(r.index()) || FAILED(formula->Define(output, inputs, QELUnicodeString(r.body()))))
      Damaged("formula " + r.name() + " cannot be defined");
    formula->RestoreState(r.user_access(), r.synchronous(), r.hidden(), r.activated(), r.updated());
    // Kept only once defined; on a raise, held releases it.
    _knowledge[r.index()] = held;
  }
}

// Plain attributes come first; then, for a light-weight feature, its blocks and current attribute.
void QELDocumentReader::GiveValues(const qeldoc::FeatureRecord& r) {
  QELSpecObject* feature = FeatureAt(r.index());
  for (const qeldoc::Attribute& saved : r.attributes()) GiveAttribute(feature, saved);
  if (QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(feature)) {
    for (const qeldoc::LightAttribute& saved : r.light_attributes()) GiveLightAttribute(light, saved);
    if (!r.current_attribute().empty()) light->SetCurrentAttribute(QELUnicodeString(r.current_attribute()));
  }
  feature->_upToDate = r.up_to_date() ? 1 : 0;
  // Last: giving the values above took new stamps.
  feature->RestoreStamp(r.stamp());
}

// The saved kinds are offered to the feature, and only a kind pair it takes yields a key. The
// attribute's value kind is then read from the key, not from the file.
void QELDocumentReader::GiveAttribute(QELSpecObject* feature, const qeldoc::Attribute& saved) {
  auto kind = static_cast<QELAttrKind>(saved.kind());
  auto element = static_cast<QELAttrKind>(saved.element_kind());
  auto where = [&] { return "attribute " + saved.name() + " of feature " + feature->GetName().ToUTF8(); };
  QELISpecAttrKey_var key(feature->AddAttribute(saved.name().c_str(), kind, element), QELAdopt);
  QELSpecObject::Attribute* a = key ? feature->Find(key) : nullptr;
  if (!a) Damaged(where() + " has kinds its feature does not take");
  // A single attribute must hold exactly one value, so zero values is damage too.
  if (!a->key->IsList() && saved.values_size() != 1) Damaged(where() + " holds a list");
  QELAttrKind valueKind = a->key->ValueKind();
  std::vector<QELSpecObject::Value> values;
  for (const qeldoc::Value& v : saved.values()) {
    if (!FitsKind(valueKind, v)) Damaged(where() + " holds a value of another kind");
    if (v.has_integer()) values.emplace_back(v.integer());
    else if (v.has_real()) values.emplace_back(v.real());
    else if (v.has_text()) values.emplace_back(QELUnicodeString(v.text()));
    else if (v.has_object()) values.emplace_back(Resolve(v.object(), valueKind != QELAttrKind::External));
    else values.emplace_back();
  }
  // Each component gets this feature as its father. A component that already has a father, or that
  // is this feature or one of its ancestors, would be owned twice or in a loop.
  if (valueKind == QELAttrKind::Component)
    for (QELSpecObject::Value& v : values) {
      auto* h = std::get_if<QELBaseUnknown_var>(&v);
      QELSpecObject* component = h ? QELSpecObject::FromObject(*h) : nullptr;
      if (!component) continue;
      if (component->_father || component->IsAncestorOrSelf(feature)) Damaged(where() + " owns a feature twice");
      component->_father = feature;
    }
  // The attribute's previous values leave with the local vector.
  a->values.swap(values);
}

void QELDocumentReader::GiveLightAttribute(QELEarlySpecAttr* feature, const qeldoc::LightAttribute& saved) {
  if (saved.block_name().empty()) return;  // a block not saved: the feature's own stays
  QELEarlyDataArchive archive;
  archive.bytes = saved.block();
  // Objects in a block are resolved eagerly; a link that fails to resolve stays a link.
  for (const qeldoc::ObjectRef& ref : saved.objects()) archive.objects.Append(Resolve(ref, true));
  std::unique_ptr<QELEarlyData> block(QELEarlyRestoreData(archive));
  // When the block cannot be restored, an unknown factory name raises UnknownFactory; a known one
  // means the bytes cannot be read. Find's reference is released before that raise.
  if (!block) {
    QELEarlyDataFactory* factory = QELEarlyDataFactory::Find(saved.block_name().c_str());
    if (!factory)
      QELDocumentError::Raise("UnknownFactory", {_path, feature->GetName().ToUTF8(), saved.block_name()});
    factory->Release();
    Damaged("block " + saved.name() + " of feature " + feature->GetName().ToUTF8() + " cannot be read");
  }
  // Upgrade gives a newer block or null; null keeps the block read.
  if (std::unique_ptr<QELEarlyData> newer(block->Upgrade()); newer) block = std::move(newer);
  QELUnicodeString name(saved.name());
  QELEarlyAttribute* attribute = feature->GetAttribute(name);
  // A new block name adds an attribute; an existing one has its data, size, quality and flag
  // replaced.
  if (!attribute) {
    if (FAILED(feature->AddAttribute(block.get(), name, saved.size(), saved.quality(), saved.flag())))
      Damaged("block " + saved.name() + " of feature " + feature->GetName().ToUTF8() + " has no name");
    block.release();  // the feature took it
    return;
  }
  attribute->_data = std::move(block);
  attribute->_size = saved.size();
  attribute->_quality = saved.quality();
  attribute->_flag = saved.flag();
}

// Resolves a saved reference: features by index, knowledge objects by saved index, content objects
// by container and address, and links to other documents.
QELBaseUnknown_var QELDocumentReader::Resolve(const qeldoc::ObjectRef& ref, bool eager) {
  switch (ref.target_case()) {
    case qeldoc::ObjectRef::kFeature:
      return QELBaseUnknown_var(FeatureAt(ref.feature()));
    case qeldoc::ObjectRef::kKnowledge: {
      auto it = _knowledge.find(ref.knowledge());
      if (it == _knowledge.end()) Damaged("knowledge object " + std::to_string(ref.knowledge()) + " does not exist");
      return it->second;
    }
    case qeldoc::ObjectRef::kContent: {
      QELContainer* container = ContainerAt(ref.content().container());
      QELIPersistentContent_var content(static_cast<QELBaseUnknown*>(container));
      QELBaseUnknown* object = content ? content->ObjectAt(ref.content().address()) : nullptr;
      if (!object) Damaged("container " + container->Name() + " has no object at a saved address");
      return QELBaseUnknown_var(object, QELAdopt);
    }
    case qeldoc::ObjectRef::kLink: {
      const qeldoc::DocumentLink& l = ref.link();
      QELBaseUnknown_var link(new QELDocumentLink(l.document_type(), l.path(), l.relative_path(), l.address(), _folder),
                              QELAdopt);
      // Not eager: the link itself is the value until the attribute is first read.
      if (!eager) return link;
      try {
        return QELBaseUnknown_var(QELDocumentLink::FromObject(link)->Resolve(), QELAdopt);
      } catch (QELException&) {
        return link;  // kept as read; saving again writes it unchanged
      }
    }
    // A reference with no target gives an empty value.
    default:
      return {};
  }
}
