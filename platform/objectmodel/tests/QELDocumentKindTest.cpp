// Files whose records give an object the late type of another kind of object: a
// container typed as a feature, a plain feature typed as a light-weight one (whose
// class serves its late type). Their type would
// have the other class's code served on them (first seen closing what such a file
// made); the reader refuses them as damaged and leaves nothing behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "QELDocumentTestSupport.h"
#include "QELObjectModelTestObjects.h"

namespace {

std::uint32_t Crc32(const std::string& bytes, std::size_t at, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = at; i < at + size; ++i) {
    crc ^= static_cast<unsigned char>(bytes[i]);
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

// The file with the nth occurrence (from 0) of a text replaced by another of the same
// length, every record's checksum made right again: damage the checksum cannot see.
std::string Retyped(std::string bytes, const std::string& from, const std::string& to, int nth) {
  std::size_t at = bytes.find(from);
  for (int i = 0; i < nth && at != std::string::npos; ++i) at = bytes.find(from, at + 1);
  if (at == std::string::npos || from.size() != to.size()) return {};
  bytes.replace(at, from.size(), to);
  for (std::size_t record = 16; record + 8 <= bytes.size();) {
    std::uint32_t size = 0;
    for (int k = 3; k >= 0; --k) size = (size << 8) | static_cast<unsigned char>(bytes[record + k]);
    std::uint32_t crc = Crc32(bytes, record + 8, size);
    for (int k = 0; k < 4; ++k) bytes[record + 4 + k] = static_cast<char>((crc >> (8 * k)) & 0xFF);
    record += 8 + size;
  }
  return bytes;
}

std::string SavedTestDocument(const OMScratchFolder& folder, bool withItem) {
  std::string path = folder.File("saved.qel");
  OMTestDocument document;
  if (withItem) OMInstance(document.drawing, "OMTestItem", "Item");
  document.document->Save(QELUnicodeString(path));
  document.document->Close();
  return OMReadBytes(path);
}

}  // namespace

TEST(QELDocumentKind, AContainerTypedAsAFeatureIsRefused) {
  OMScratchFolder folder;
  // The drawing container's name, then its type: the type becomes a feature's.
  std::string bytes = Retyped(SavedTestDocument(folder, false), "QELDrwCont", "OMTestItem", 1);
  ASSERT_FALSE(bytes.empty());
  std::string path = folder.File("retyped.qel");
  OMWriteBytes(path, bytes);
  std::string message = OMReadError(path);
  EXPECT_NE(message.find("has the type of a feature"), std::string::npos) << message;
}

TEST(QELDocumentKind, AFeatureTypedAsALightWeightOneIsRefused) {
  OMScratchFolder folder;
  std::string saved = SavedTestDocument(folder, true);
  // One of the places the item's type is written is its own type; retyped there, it
  // claims the light-weight features' class ("OMDocLight", made by the round-trip
  // tests). The other places are refused for what they break.
  std::string path = folder.File("retyped.qel");
  bool refused = false;
  for (int nth = 0; !refused; ++nth) {
    std::string bytes = Retyped(saved, "OMTestItem", "OMDocLight", nth);
    ASSERT_FALSE(bytes.empty()) << "no retyped item was refused as another kind of object";
    OMWriteBytes(path, bytes);
    refused = OMReadError(path).find("has the type of another kind of object") != std::string::npos;
  }
}
