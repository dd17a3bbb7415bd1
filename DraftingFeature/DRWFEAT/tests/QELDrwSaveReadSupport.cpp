/*
 * Supports save-and-read tests of drawing documents. DrwScratchFile picks a temporary path that no
 * other instance shares and, when destroyed, removes both the open document of that path and the
 * file. DrwSaveAndRead writes a document there and reads it back, and DrwDrop closes and releases
 * a document. DrwCompareDocuments walks both documents' containers depth first and pairs features
 * by walk position, comparing attributes down to each value and each light-weight data block. It
 * answers an empty string when all match, or a short text naming the first difference.
 */
#include "QELDrwSaveReadSupport.h"

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELEarlySpecAttr.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELSpecObject.h"

// The process id and a counter shared by every instance keep paths apart between processes and
// within one, e.g. qel-drw-<pid>-1.qeldrw and then qel-drw-<pid>-2.qeldrw.
DrwScratchFile::DrwScratchFile() {
  static int count = 0;
  path = (std::filesystem::temp_directory_path() /
          ("qel-drw-" + std::to_string(::getpid()) + "-" + std::to_string(++count) + ".qeldrw"))
             .string();
}

// The open document of the path is dropped before the file is deleted, so no document stays
// registered under a path whose file is gone.
DrwScratchFile::~DrwScratchFile() {
  QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
  std::filesystem::remove(path);
}

// Saves and then reads the same path; the document read back is handed to the caller, which can
// end it with DrwDrop.
QELDocument* DrwSaveAndRead(QELDocument* document, const std::string& path) {
  document->Save(QELUnicodeString(path.c_str()));
  return QELDocument::Read(QELUnicodeString(path.c_str()));
}

// Null is accepted and ignored; otherwise the document is closed before its reference is released.
void DrwDrop(QELDocument* document) {
  if (!document) return;
  document->Close();
  document->Release();
}

namespace {

// Containers and features in member order, depth first.
void Walk(QELContainer* container, std::vector<std::string>& containers, std::vector<QELSpecObject*>& features) {
  // Each container is recorded as "name:type" before its members, so equal vectors mean the same
  // tree shape and member order; a member that is neither container nor feature is skipped.
  containers.push_back(container->Name() + ":" + container->Type());
  for (QELBaseUnknown* member : container->Members()) {
    if (QELContainer* inner = QELContainer::FromObject(member))
      Walk(inner, containers, features);
    else if (QELSpecObject* feature = QELSpecObject::FromObject(member))
      features.push_back(feature);
  }
}

// Compares reals by exact bit pattern, so 0.1 + 0.2 and 0.3, which differ in the last bit, count
// as different, and so do -0.0 and 0.0.
std::string Bits(double d) {
  unsigned long long bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  return "real " + std::to_string(bits);
}

// References are compared by what they show, not by identity, since the two documents hold
// distinct objects: a feature by name, a parameter by its shown value, anything else by class;
// null gives "none".
std::string NameOf(QELBaseUnknown* object) {
  if (!object) return "none";
  if (QELSpecObject* feature = QELSpecObject::FromObject(object)) return "feature " + feature->GetName().ToUTF8();
  if (QELIWskParm_var parameter(object); parameter) return "parameter " + parameter->Show().ToUTF8();
  return std::string("object ") + object->GetImpl()->IsA();
}

// The value kind comes from the description key k, while reads go through the key fetched by name;
// an unset position gives "unset" and kinds not listed are read as integers.
std::string KeyedValue(QELSpecObject* f, QELSpecAttrKey* k, int position) {
  QELISpecAttrKey_var key(f->GetAttrKey(k->Name().c_str()), QELAdopt);
  if (!f->HasValue(key, position)) return "unset";
  switch (k->ValueKind()) {
    case QELAttrKind::Real:
      return Bits(f->GetDouble(key, position));
    case QELAttrKind::String:
      return "text " + f->GetString(key, position).ToUTF8();
    case QELAttrKind::SpecObject:
    case QELAttrKind::Component: {
      QELBaseUnknown_var held(f->GetSpecObject(key, position), QELAdopt);
      return NameOf(held);
    }
    case QELAttrKind::External: {
      QELBaseUnknown_var held(f->GetExternalObject(key, position), QELAdopt);
      return NameOf(held);
    }
    default:
      return "integer " + std::to_string(f->GetInteger(key, position));
  }
}

// Attributes must match in count, order, name and kind. A list is compared over positions 1 to
// size (a list of 3 checks 1, 2, 3); a single attribute leaves size at 0, so only position 0 is
// checked.
std::string CompareKeyed(QELSpecObject* a, QELSpecObject* b) {
  std::vector<QELSpecAttrKey*> ka = a->AttributeKeys(), kb = b->AttributeKeys();
  if (ka.size() != kb.size()) return "attribute count";
  for (std::size_t i = 0; i < ka.size(); ++i) {
    if (ka[i]->Name() != kb[i]->Name() || ka[i]->GetKind() != kb[i]->GetKind()) return "attribute " + ka[i]->Name();
    QELISpecAttrKey_var keyA(a->GetAttrKey(ka[i]->Name().c_str()), QELAdopt);
    QELISpecAttrKey_var keyB(b->GetAttrKey(kb[i]->Name().c_str()), QELAdopt);
    const int size = ka[i]->IsList() ? a->GetListSize(keyA) : 0;
    if (ka[i]->IsList() && size != b->GetListSize(keyB)) return "size of " + ka[i]->Name();
    for (int p = ka[i]->IsList() ? 1 : 0; p <= size; ++p) {
      std::string va = KeyedValue(a, ka[i], p), vb = KeyedValue(b, kb[i], p);
      if (va != vb) return ka[i]->Name() + "[" + std::to_string(p) + "] " + va + " / " + vb;
    }
  }
  return "";
}

// The value at position of a category of a block, as text.
std::string BlockValue(QELEasyEarlyData& data, QELEarlyCategory category, int p) {
  // Each category is read through its own getter into its own local; a failed read gives "?", so
  // two failing reads compare equal.
  int i = 0;
  double d = 0;
  unsigned char o = 0;
  QELUnicodeString s;
  QELISpecObject_var f;
  QELBaseUnknown_var e;
  switch (category) {
    case QELEarlyCategory::Integer: return data.GetInteger(i, p) == S_OK ? std::to_string(i) : "?";
    case QELEarlyCategory::Double: return data.GetDouble(d, p) == S_OK ? Bits(d) : "?";
    case QELEarlyCategory::Octet: return data.GetOctet(o, p) == S_OK ? std::to_string(o) : "?";
    case QELEarlyCategory::Boolean: return data.GetBoolean(o, p) == S_OK ? std::to_string(o) : "?";
    // The null marker makes a null string differ from an empty one.
    case QELEarlyCategory::String: return data.GetString(s, p) == S_OK ? s.ToUTF8() + (s.IsNull() ? "(null)" : "") : "?";
    case QELEarlyCategory::SpecObject: return data.GetSpecObject(f, p) == S_OK ? NameOf(f) : "?";
    case QELEarlyCategory::Component: return data.GetComponent(f, p) == S_OK ? NameOf(f) : "?";
    case QELEarlyCategory::External: return data.GetExternalObject(e, p) == S_OK ? NameOf(e) : "?";
  }
  return "?";
}

std::string CompareBlocks(QELEarlyData* a, QELEarlyData* b) {
  // Two missing blocks match, while a single missing one is a difference.
  if (!a || !b) return a == b ? "" : "block missing";
  if (std::strcmp(a->GetName(), b->GetName())) return std::string("block ") + a->GetName() + " / " + b->GetName();
  auto* ea = dynamic_cast<QELEasyEarlyData*>(a);
  auto* eb = dynamic_cast<QELEasyEarlyData*>(b);
  // Blocks with equal names that are not easy-data blocks are taken as equal without comparing
  // contents.
  if (!ea || !eb) return "";
  // Categories are walked by value from 0 through Component; for each, the keeping flag and list
  // size must match before positions 1 to size are compared.
  for (int c = 0; c <= static_cast<int>(QELEarlyCategory::Component); ++c) {
    auto category = static_cast<QELEarlyCategory>(c);
    const int size = ea->GetListSize(category);
    if (ea->Keeps(category) != eb->Keeps(category) || size != eb->GetListSize(category))
      return "category " + std::to_string(c) + " storage";
    for (int p = 1; p <= size; ++p) {
      std::string va = BlockValue(*ea, category, p), vb = BlockValue(*eb, category, p);
      if (va != vb) return "category " + std::to_string(c) + "[" + std::to_string(p) + "] " + va + " / " + vb;
    }
  }
  return "";
}

std::string CompareLight(QELSpecObject* fa, QELSpecObject* fb) {
  QELEarlySpecAttr* a = QELEarlySpecAttr::FromObject(fa);
  QELEarlySpecAttr* b = QELEarlySpecAttr::FromObject(fb);
  // Features with no light-weight storage on either side match; storage on one side only is a
  // difference.
  if (!a || !b) return a == b ? "" : "light-weight or not";
  if (a->GetAttributeCount() != b->GetAttributeCount()) return "block count";
  QELEarlyAttribute *ca = a->GetCurrentAttribute(), *cb = b->GetCurrentAttribute();
  if ((ca ? ca->GetName().ToUTF8() : "") != (cb ? cb->GetName().ToUTF8() : "")) return "current attribute";
  QELEarlySpecDescription* description = a->GetDescription();
  if (!description) return "";
  // Names come from a's description only, and an attribute absent from both features is skipped.
  for (const QELUnicodeString& name : description->GetAttributeNames()) {
    QELEarlyAttribute *ta = a->GetAttribute(name), *tb = b->GetAttribute(name);
    if (!ta || !tb) {
      if (ta != tb) return name.ToUTF8() + " missing";
      continue;
    }
    if (ta->GetSize() != tb->GetSize() || ta->GetQuality() != tb->GetQuality() || ta->GetFlag() != tb->GetFlag())
      return name.ToUTF8() + " flags";
    if (std::string d = CompareBlocks(ta->GetData(), tb->GetData()); !d.empty()) return name.ToUTF8() + ": " + d;
  }
  return "";
}

// Checks go from coarse to fine and stop at the first difference: type, name, start-up, father,
// update state, keyed attributes, then light-weight blocks.
std::string CompareFeature(QELSpecObject* a, QELSpecObject* b) {
  if (a->Type() != b->Type()) return "type " + a->Type() + " / " + b->Type();
  if (a->GetName().ToUTF8() != b->GetName().ToUTF8()) return "name / " + b->GetName().ToUTF8();
  if (NameOf(a->StartUp()) != NameOf(b->StartUp())) return "start-up";
  // Equal names above mean b has a start-up whenever a does, since only null is named "none".
  if (a->StartUp() && a->StartUp()->Type() != b->StartUp()->Type()) return "start-up type";
  if (NameOf(a->Father()) != NameOf(b->Father())) return "father";
  if (a->IsUpToDate() != b->IsUpToDate()) return "up to date";
  if (std::string d = CompareKeyed(a, b); !d.empty()) return d;
  return CompareLight(a, b);
}

}  // namespace

// Document types must match, then the container lists, then the feature counts; the first
// differing feature is reported under a's name, as in "<name>: father".
std::string DrwCompareDocuments(QELDocument* a, QELDocument* b) {
  if (a->GetType().ToUTF8() != b->GetType().ToUTF8()) return "document type";
  std::vector<std::string> ca, cb;
  std::vector<QELSpecObject*> fa, fb;
  Walk(a->GetCompoundContainer(), ca, fa);
  Walk(b->GetCompoundContainer(), cb, fb);
  if (ca != cb) return "containers";
  if (fa.size() != fb.size()) return "feature count " + std::to_string(fa.size()) + " / " + std::to_string(fb.size());
  for (std::size_t i = 0; i < fa.size(); ++i)
    if (std::string d = CompareFeature(fa[i], fb[i]); !d.empty()) return fa[i]->GetName().ToUTF8() + ": " + d;
  return "";
}
