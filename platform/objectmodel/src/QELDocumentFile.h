// The outer form of a document file: a header (magic, format version, oldest format
// version that may read the file) and records, each its size, a CRC-32 of its bytes
// and the bytes. Writing replaces a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QELDocumentFile {
 public:
  static constexpr std::uint32_t FormatVersion = 1;
  static constexpr std::uint32_t OldestReader = 1;
  static constexpr std::size_t HeaderSize = 16;
  static constexpr std::size_t RecordHead = 8;
  // No record may claim more than this: a size read from a file is checked against it
  // and against the bytes left before anything is allocated.
  static constexpr std::uint32_t MaxRecordSize = 1u << 30;

  static std::string Header();
  static void AppendRecord(std::string& bytes, const std::string& payload);

  // The records of the file's bytes, header checked. Raises the "not a document",
  // "newer format", "truncated" and "damaged" errors naming path.
  struct Record {
    std::size_t offset;  // of its head in the file
    std::string_view payload;
  };
  static std::vector<Record> Split(const std::string& path, const std::string& bytes);

  // The whole file; raises CannotRead.
  static std::string Load(const std::string& path);
  // Replaces the file whole (QELFileReplacement); raises CannotWrite, the file unchanged.
  static void Replace(const std::string& path, const std::string& bytes);

  static std::uint32_t Crc32(std::string_view bytes);
};
