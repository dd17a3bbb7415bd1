// Header, record framing and checksums of document files, and their replacing write.
#include "QELDocumentFile.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "QELDocumentError.h"
#include "QELFileReplacement.h"

namespace {

// The eight bytes every document file begins with; Split compares them before anything else.
constexpr char Magic[8] = {'Q', 'E', 'L', 'D', 'O', 'C', '\r', '\n'};

// Writes little-endian: 0x01020304 is appended as the bytes 04 03 02 01.
void PutU32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Inverse of PutU32, reading from the highest byte down. The caller must already have checked that
// four bytes exist at at.
std::uint32_t GetU32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

// Standard CRC-32, with the reflected polynomial, an all-ones start and a final inversion; the
// byte table is built once on first use. Empty input gives 0, and the nine characters 123456789
// give 0xCBF43926.
std::uint32_t QELDocumentFile::Crc32(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Eight magic bytes and two little-endian words make 16 bytes, the HeaderSize that Split skips.
std::string QELDocumentFile::Header() {
  std::string bytes(Magic, sizeof Magic);
  PutU32(bytes, FormatVersion);
  PutU32(bytes, OldestReader);
  return bytes;
}

// Each record is its 8-byte head, size then CRC, followed by the payload.
void QELDocumentFile::AppendRecord(std::string& bytes, const std::string& payload) {
  PutU32(bytes, static_cast<std::uint32_t>(payload.size()));
  PutU32(bytes, Crc32(payload));
  bytes.append(payload);
}

std::vector<QELDocumentFile::Record> QELDocumentFile::Split(const std::string& path, const std::string& bytes) {
  // Magic is checked before length, so a short file of other content is reported as not a document
  // rather than as truncated.
  if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
    QELDocumentError::Raise("NotADocument", {path});
  if (bytes.size() < HeaderSize) QELDocumentError::Raise("Truncated", {path, "the header is cut"});
  std::uint32_t version = GetU32(bytes, 8), oldest = GetU32(bytes, 12);
  // Only the oldest readable version decides. A file from a newer format that still accepts
  // version 1 readers is read; the format version only fills the message.
  if (oldest > FormatVersion)
    QELDocumentError::Raise("NewerFormat",
                            {path, std::to_string(version), std::to_string(oldest), std::to_string(FormatVersion)});
  std::vector<Record> records;
  std::size_t at = HeaderSize;
  // Named only when something is wrong: a large file holds many records.
  auto where = [&] { return "record " + std::to_string(records.size() + 1) + " at byte " + std::to_string(at); };
  // Remaining bytes are found by subtracting at, which never exceeds bytes.size(), so a large
  // stored size cannot wrap a sum. With 20 bytes after a head, a size of 30 is Truncated.
  while (at < bytes.size()) {
    if (bytes.size() - at < RecordHead) QELDocumentError::Raise("Truncated", {path, where() + " is cut"});
    std::uint32_t size = GetU32(bytes, at), crc = GetU32(bytes, at + 4);
    if (size > MaxRecordSize) QELDocumentError::Raise("Damaged", {path, where() + " has an impossible size"});
    if (bytes.size() - at - RecordHead < size) QELDocumentError::Raise("Truncated", {path, where() + " is cut"});
    // Payloads are views into bytes, so the records are valid only while bytes lives. A file
    // holding only its header gives an empty vector.
    std::string_view payload(bytes.data() + at + RecordHead, size);
    if (Crc32(payload) != crc) QELDocumentError::Raise("Damaged", {path, where() + " fails its checksum"});
    records.push_back({at, payload});
    at += RecordHead + size;
  }
  return records;
}

std::string QELDocumentFile::Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) QELDocumentError::Raise("CannotRead", {path, "no such file"});
  // Opened at the end, so tellg gives the file's size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) QELDocumentError::Raise("CannotRead", {path, "it cannot be opened"});
  // One read of the size the file has, not a growing copy byte by byte.
  std::streamoff size = in.tellg();
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.seekg(0);
  // A negative size from a failed tellg leaves the string empty and raises here.
  if (size < 0 || !in.read(bytes.data(), size)) QELDocumentError::Raise("CannotRead", {path, "a read failed"});
  return bytes;
}

void QELDocumentFile::Replace(const std::string& path, const std::string& bytes) {
  std::string reason;
  if (!QELFileReplacement::Replace(path, bytes, reason))
    QELDocumentError::Raise("CannotWrite", {path, reason});
}
