// Header, record framing, checksums, and the replacing write of document files.
#include "QELDocumentFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "QELDocumentError.h"

namespace {

constexpr char Magic[8] = {'Q', 'E', 'L', 'D', 'O', 'C', '\r', '\n'};
std::atomic<long> failureAfter{-1};

void PutU32(std::string& bytes, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t GetU32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Writes everything or reports why not; the test hook stops it as a full disk would.
bool WriteAll(int fd, const std::string& bytes, std::string& reason) {
  std::size_t limit = bytes.size();
  long fail = failureAfter.load();
  bool failing = fail >= 0 && static_cast<std::size_t>(fail) < bytes.size();
  if (failing) limit = static_cast<std::size_t>(fail);
  std::size_t done = 0;
  while (done < limit) {
    ssize_t n = ::write(fd, bytes.data() + done, limit - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      reason = std::strerror(errno);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  if (failing) reason = "no space left on the device";
  return !failing;
}

std::string TemporaryBeside(const std::filesystem::path& target) {
  std::random_device device;
  std::string name(1, '.');
  name += target.filename().string();
  name += ".tmp";
  name += std::to_string(::getpid());
  name += '.';
  name += std::to_string(device());
  return (target.parent_path() / name).string();
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);  // the rename itself reaches the disk
  ::close(fd);
}

}  // namespace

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

std::string QELDocumentFile::Header() {
  std::string bytes(Magic, sizeof Magic);
  PutU32(bytes, FormatVersion);
  PutU32(bytes, OldestReader);
  return bytes;
}

void QELDocumentFile::AppendRecord(std::string& bytes, const std::string& payload) {
  PutU32(bytes, static_cast<std::uint32_t>(payload.size()));
  PutU32(bytes, Crc32(payload));
  bytes.append(payload);
}

std::vector<QELDocumentFile::Record> QELDocumentFile::Split(const std::string& path, const std::string& bytes) {
  if (bytes.size() < sizeof Magic || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0)
    QELDocumentError::Raise("NotADocument", {path});
  if (bytes.size() < HeaderSize) QELDocumentError::Raise("Truncated", {path, "the header is cut"});
  std::uint32_t version = GetU32(bytes, 8), oldest = GetU32(bytes, 12);
  if (oldest > FormatVersion)
    QELDocumentError::Raise("NewerFormat",
                            {path, std::to_string(version), std::to_string(oldest), std::to_string(FormatVersion)});
  std::vector<Record> records;
  std::size_t at = HeaderSize;
  // Named only when something is wrong: a large file holds many records.
  auto where = [&] { return "record " + std::to_string(records.size() + 1) + " at byte " + std::to_string(at); };
  while (at < bytes.size()) {
    if (bytes.size() - at < RecordHead) QELDocumentError::Raise("Truncated", {path, where() + " is cut"});
    std::uint32_t size = GetU32(bytes, at), crc = GetU32(bytes, at + 4);
    if (size > MaxRecordSize) QELDocumentError::Raise("Damaged", {path, where() + " has an impossible size"});
    if (bytes.size() - at - RecordHead < size) QELDocumentError::Raise("Truncated", {path, where() + " is cut"});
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
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) QELDocumentError::Raise("CannotRead", {path, "it cannot be opened"});
  // One read of the size the file has, not a growing copy byte by byte.
  std::streamoff size = in.tellg();
  std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
  in.seekg(0);
  if (size < 0 || !in.read(bytes.data(), size)) QELDocumentError::Raise("CannotRead", {path, "a read failed"});
  return bytes;
}

void QELDocumentFile::Replace(const std::string& path, const std::string& bytes) {
  std::filesystem::path target(path);
  std::string temporary = TemporaryBeside(target);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) QELDocumentError::Raise("CannotWrite", {path, std::strerror(errno)});
  std::string reason;
  bool ok = WriteAll(fd, bytes, reason);
  if (ok && ::fsync(fd) != 0) ok = false, reason = std::strerror(errno);
  if (::close(fd) != 0 && ok) ok = false, reason = std::strerror(errno);
  if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) ok = false, reason = std::strerror(errno);
  if (!ok) {
    ::unlink(temporary.c_str());
    QELDocumentError::Raise("CannotWrite", {path, reason});
  }
  SyncFolder(target.parent_path());
}

void QELDocumentFile::SetFailureAfter(long bytes) { failureAfter = bytes; }
