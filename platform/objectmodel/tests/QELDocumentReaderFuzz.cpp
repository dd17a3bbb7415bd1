// libFuzzer target of the document reader (built and run by scripts/fuzz-document.sh):
// every input is read as a document file's bytes, and read again with the checksums of
// its records made right, so that mutated records get past the framing to the decoding
// and the building of the document. A file the reader refuses must raise its QELError;
// one it accepts is closed again. Anything else (a crash, a sanitizer report, a leak,
// an exception of another kind) is a failure.
//
// Run with QEL_FUZZ_SEEDS=<folder> the program writes the seed documents there instead:
// documents of the test type holding every attribute kind, components, knowledge,
// light-weight features with their blocks and a link, so that the fuzzer starts from
// files that reach the reader's deep records.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include <google/protobuf/stubs/logging.h>

#include "QELDocument.h"
#include "QELDocumentFile.h"
#include "QELDocumentReader.h"
#include "QELEarlySpecAttr.h"
#include "QELException.h"
#include "QELICreateInstance.h"
#include "QELDocumentTestBlocks.h"
#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"
#include "QELWskParmFactory.h"
#include "TIE_QELICreateInstance.h"


namespace {

QELISpecObject_var Item(OMTestDocument& d, const char* name) { return OMInstance(d.drawing, "OMTestItem", name); }

void SaveAs(OMTestDocument& d, const std::string& folder, const char* name) {
  d.document->Save(QELUnicodeString(folder + "/" + name));
  d.document->Close();
}

void SeedValues(const std::string& folder) {
  OMTestDocument d;
  QELISpecObject_var a = Item(d, "A"), b = Item(d, "B"), c1 = Item(d, "C1"), c2 = Item(d, "C2");
  QELISpecAttrAccess_var fa(a), fb(b);
  fa->SetInteger(OMKey(a, "Count"), -7, 0);
  fa->SetInteger(OMKey(a, "Visible"), 1, 0);
  fb->SetDouble(OMKey(b, "Ratio"), 1e308, 0);
  fb->SetString(OMKey(b, "Label"), QELUnicodeString("Grüße"), 0);
  fa->SetSpecObject(OMKey(a, "Link"), b, 0);
  fb->SetSpecObject(OMKey(b, "Link"), a, 0);
  fb->SetDouble(OMKey(b, "Reals"), std::numeric_limits<double>::quiet_NaN(), 0);
  for (int v : {3, 2, 1}) fa->SetInteger(OMKey(a, "Numbers"), v, 0);
  fa->UnsetValue(OMKey(a, "Numbers"), 2);
  fa->SetString(OMKey(a, "Texts"), QELUnicodeString("x"), 0);
  fa->SetSpecObject(OMKey(a, "Links"), b, 0);
  fa->SetInteger(OMKey(a, "Flags"), 0, 0);
  fa->SetSpecObject(OMKey(a, "Child"), c1, 0);
  QELISpecAttrAccess_var(c1)->SetSpecObject(OMKey(c1, "Children"), c2, 0);
  QELISpecAttrKey_var added(fb->AddAttribute("Extra", QELAttrKind::List, QELAttrKind::Octet), QELAdopt);
  fb->SetInteger(added, 255, 0);
  SaveAs(d, folder, "values.qel");
}

void SeedKnowledge(const std::string& folder) {
  OMTestDocument d;
  QELISpecObject_var a = Item(d, "A");
  QELSpecObject* feature = QELSpecObject::FromObject(a);
  QELWskParm* length = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::LengthType(), "L");
  QELWskParm* twice = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::LengthType(), "L2");
  QELWskParm* text = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::StringType(), "T");
  length->Valuate(QELUnicodeString("12.5mm"));
  text->Valuate(QELUnicodeString("t"));
  QELFormula* formula = QELWskParmFactory::MakeFormula("f", "", twice, {length}, "L * 2");
  QELISpecAttrAccess_var access(a);
  for (QELBaseUnknown* held : std::initializer_list<QELBaseUnknown*>{length, text, formula})
    access->SetExternalObject(OMKey(a, "Outsides"), held, 0);
  for (QELBaseUnknown* made : std::initializer_list<QELBaseUnknown*>{length, twice, text, formula}) made->Release();
  SaveAs(d, folder, "knowledge.qel");
}

void SeedLight(const std::string& folder) {
  OMTestDocument d;
  QELISpecObject_var target = Item(d, "Target");
  QELEarlyFeatContainer place(d.drawing);
  auto* light = new OMDocLight(&place);
  light->SetInteger(5, 1);
  light->SetSpecObject(target, 1);
  auto* old = new OMDocOldBlock;
  old->SetInteger(1, 1);
  old->SetInteger(2, 2);
  light->AddAttribute(old, "Legacy", 8, 3, 2);
  light->Release();
  SaveAs(d, folder, "light.qel");
}

// A link to a document in a folder beside the corpus, left to resolve lazily.
void SeedLink(const std::string& folder) {
  std::string parts = folder + "/../seed-parts";
  std::filesystem::create_directories(parts);
  OMTestDocument other, d;
  QELISpecObject_var there = OMInstance(other.drawing, "OMTestItem", "There");
  other.document->Save(QELUnicodeString(parts + "/other.qel"));
  QELISpecAttrAccess_var access(Item(d, "Here"));
  QELISpecObject_var here(access);
  access->SetExternalObject(OMKey(here, "Outside"), there, 0);
  SaveAs(d, folder, "link.qel");
  other.document->Close();
}

void WriteSeeds(const std::string& folder) {
  std::filesystem::create_directories(folder);
  {
    OMTestDocument d;
    SaveAs(d, folder, "plain.qel");
  }
  SeedValues(folder);
  SeedKnowledge(folder);
  SeedLight(folder);
  SeedLink(folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Strings that are not UTF-8 are refused by the reader already; the decoder's own
  // complaint about each would only flood the run's output.
  google::protobuf::SetLogHandler(nullptr);
  const char* seeds = std::getenv("QEL_FUZZ_SEEDS");
  if (!seeds) return 0;
  try {
    WriteSeeds(seeds);
  } catch (QELException& e) {
    std::fprintf(stderr, "seeds not written: %s\n", e.Error() ? e.Error()->GetNLSMessage().ToUTF8().c_str() : "?");
    std::exit(1);
  }
  std::exit(0);
}

namespace {

void ReadOnce(const std::string& bytes) {
  try {
    // A path no file is at: links relative to it find nothing beside it.
    QELDocument* read = QELDocumentReader("/nonexistent-qel-fuzz/input.qel").ReadBytes(bytes);
    read->Close();
    read->Release();
  } catch (QELException&) {
    // refused with its error, as it must be
  }
}

std::uint32_t GetU32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The bytes with each whole record's checksum computed again.
std::string WithRightChecksums(std::string bytes) {
  std::size_t at = QELDocumentFile::HeaderSize;
  while (bytes.size() >= at + QELDocumentFile::RecordHead) {
    std::uint32_t size = GetU32(bytes, at);
    if (size > bytes.size() - at - QELDocumentFile::RecordHead) break;
    std::uint32_t crc = QELDocumentFile::Crc32(std::string_view(bytes).substr(at + QELDocumentFile::RecordHead, size));
    for (int i = 0; i < 4; ++i) bytes[at + 4 + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    at += QELDocumentFile::RecordHead + size;
  }
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  ReadOnce(bytes);
  std::string repaired = WithRightChecksums(bytes);
  if (repaired != bytes) ReadOnce(repaired);
  return 0;
}
