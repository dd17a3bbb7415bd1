// Helpers of the save-and-read tests.
#include "QELDocumentTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "QELContainer.h"
#include "QELException.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELSpecObject.h"

// Each folder gets a name made of the process id and a per-process counter, so two folders in one
// run (for example pid 4242, counts 1 and 2) are "qel-doc-test-4242-1" and "qel-doc-test-4242-2".
// Test processes running side by side differ by pid.
OMScratchFolder::OMScratchFolder() {
  // Shared by every OMScratchFolder in the process. It is incremented before use, so the first
  // folder ends in 1.
  static int count = 0;
  path = (std::filesystem::temp_directory_path() /
          ("qel-doc-test-" + std::to_string(::getpid()) + "-" + std::to_string(++count)))
             .string();
  // Clears whatever an earlier process with the same pid left under this name, so each folder
  // starts empty.
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
}

// Deletes the folder together with every file written under File(), recursively.
OMScratchFolder::~OMScratchFolder() { std::filesystem::remove_all(path); }

// Reads the whole file in binary mode through istreambuf_iterator, so every byte, newlines
// included, comes back untranslated. A file that cannot be opened yields an empty string.
std::string OMReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// trunc replaces any earlier content. The explicit size writes zero bytes too, instead of stopping
// at the first one.
void OMWriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A null document is ignored, so the result of a read can be passed unchecked. Close runs while
// the reference is still held, and Release follows.
void OMDrop(QELDocument* document) {
  if (!document) return;
  document->Close();
  document->Release();
}

namespace {

// Walks members depth first, splicing a child container's features in where the child stands, so
// the order follows member order. OMCompareDocuments pairs features by this index, so two
// documents agree only if their features come in the same order. Members that are neither
// containers nor features are skipped.
std::vector<QELSpecObject*> FeaturesOf(QELContainer* container) {
  std::vector<QELSpecObject*> all;
  for (QELBaseUnknown* member : container->Members()) {
    if (QELContainer* child = QELContainer::FromObject(member)) {
      std::vector<QELSpecObject*> more = FeaturesOf(child);
      all.insert(all.end(), more.begin(), more.end());
    } else if (QELSpecObject* feature = QELSpecObject::FromObject(member)) {
      all.push_back(feature);
    }
  }
  return all;
}

// Features are told apart by name; any other non-null object answers "object" and null answers
// "none". References to different non-feature objects therefore compare equal.
std::string NameOf(QELBaseUnknown* object) {
  QELSpecObject* feature = QELSpecObject::FromObject(object);
  if (feature) return "feature " + feature->GetName().ToUTF8();
  return object ? "object" : "none";
}

// Renders one value as text so values of two documents compare as strings. The key is fetched by
// name on f itself because each document has its own key objects. A missing value answers "unset".
std::string ValueText(QELSpecObject* f, QELSpecAttrKey* k, int position) {
  QELISpecAttrKey_var key(f->GetAttrKey(k->Name().c_str()), QELAdopt);
  if (!f->HasValue(key, position)) return "unset";
  switch (k->ValueKind()) {
    case QELAttrKind::Real: {
      double d = f->GetDouble(key, position);
      // The bit pattern is compared instead of the value, so 0.0 and -0.0 differ, while a NaN
      // matches an identical NaN, which == would not allow.
      unsigned long long bits = 0;
      std::memcpy(&bits, &d, sizeof bits);
      return "real " + std::to_string(bits);
    }
    case QELAttrKind::String:
      return "text " + f->GetString(key, position).ToUTF8();
    case QELAttrKind::SpecObject:
    case QELAttrKind::Component: {
      QELISpecObject* held = f->GetSpecObject(key, position);
      std::string text = NameOf(held);
      // The object comes back with a reference that is given up once its name is taken.
      if (held) held->Release();
      return text;
    }
    case QELAttrKind::External: {
      QELBaseUnknown* held = f->GetExternalObject(key, position);
      std::string text = NameOf(held);
      if (held) held->Release();
      return text;
    }
    // Every kind not listed above is read as an integer.
    default:
      return "integer " + std::to_string(f->GetInteger(key, position));
  }
}

// Checks, in order, type and name, presence and type of the start-up, the father's name, the
// up-to-date flag, then each key and its values. The first mismatch answers "<name>: <what>", for
// example "Hub: key Count"; an empty string means equal.
std::string CompareFeature(QELSpecObject* a, QELSpecObject* b) {
  std::string where = a->GetName().ToUTF8();
  if (a->Type() != b->Type() || a->GetName().ToUTF8() != b->GetName().ToUTF8()) return where + ": type or name";
  if ((a->StartUp() == nullptr) != (b->StartUp() == nullptr)) return where + ": start-up";
  // b's start-up is non-null here, because the check above already required both to agree.
  if (a->StartUp() && a->StartUp()->Type() != b->StartUp()->Type()) return where + ": start-up type";
  if (NameOf(a->Father()) != NameOf(b->Father())) return where + ": father";
  if (a->IsUpToDate() != b->IsUpToDate()) return where + ": up to date";
  // Keys are paired by index, so the same keys in a different order count as a difference.
  std::vector<QELSpecAttrKey*> ka = a->AttributeKeys(), kb = b->AttributeKeys();
  if (ka.size() != kb.size()) return where + ": attribute count";
  for (std::size_t i = 0; i < ka.size(); ++i) {
    if (ka[i]->Name() != kb[i]->Name() || ka[i]->GetKind() != kb[i]->GetKind()) return where + ": key " + ka[i]->Name();
    // Read features share their start-up's keys, as new instances do.
    if (b->StartUp())
      for (QELSpecAttrKey* s : b->StartUp()->AttributeKeys())
        if (s->Name() == kb[i]->Name() && s != kb[i]) return where + ": key " + s->Name() + " not shared";
    QELISpecAttrKey_var keyA(a->GetAttrKey(ka[i]->Name().c_str()), QELAdopt);
    QELISpecAttrKey_var keyB(b->GetAttrKey(kb[i]->Name().c_str()), QELAdopt);
    bool list = ka[i]->IsList();
    // A single-valued attribute has only position 0, while a list uses positions 1 to size. A list
    // of 3 reads p = 1, 2, 3; a single value reads p = 0; an empty list reads nothing.
    int size = list ? a->GetListSize(keyA) : 0;
    if (list && size != b->GetListSize(keyB)) return where + ": size of " + ka[i]->Name();
    for (int p = list ? 1 : 0; p <= size; ++p)
      if (ValueText(a, ka[i], p) != ValueText(b, kb[i], p))
        return where + ": " + ka[i]->Name() + "[" + std::to_string(p) + "] " + ValueText(a, ka[i], p) + " / " +
               ValueText(b, kb[i], p);
  }
  return "";
}

}  // namespace

// Compares document type and init flag first, then the flattened feature lists. A count mismatch
// answers for example "feature count 5 / 4", before any feature is compared.
std::string OMCompareDocuments(QELDocument* a, QELDocument* b) {
  if (a->GetType().ToUTF8() != b->GetType().ToUTF8()) return "document type";
  if (a->GetInitFlag() != b->GetInitFlag()) return "init flag";
  std::vector<QELSpecObject*> fa = FeaturesOf(a->GetCompoundContainer()), fb = FeaturesOf(b->GetCompoundContainer());
  if (fa.size() != fb.size()) return "feature count " + std::to_string(fa.size()) + " / " + std::to_string(fb.size());
  for (std::size_t i = 0; i < fa.size(); ++i)
    if (std::string d = CompareFeature(fa[i], fb[i]); !d.empty()) return d;
  return "";
}

// Only QELException is caught; any other exception propagates to the test.
std::string OMReadError(const std::string& path) {
  try {
    OMDrop(QELDocument::Read(QELUnicodeString(path)));
    return "";
  } catch (QELException& e) {
    std::string message = e.Error()->GetNLSMessage().ToUTF8();
    // A failed read must not leave a document registered as open under the path. ADD_FAILURE
    // records this without stopping, so the message is still returned.
    if (QELDocument::FindOpen(QELUnicodeString(path))) ADD_FAILURE() << path << " is listed after a failed read";
    return message;
  }
}
