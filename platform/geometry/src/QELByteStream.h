// Plain values and length-prefixed blobs written to and read from bytes, for the
// geometry library's own saved and handed-over forms. Reading never runs past the
// bytes: a read beyond them answers zeros and marks the reader bad.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

class QELByteWriter {
 public:
  explicit QELByteWriter(std::string& out) : _out(out) {}
  template <class T>
  void Put(T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    _out.append(raw, sizeof(T));
  }
  void PutBlob(const std::string& blob) {
    Put(static_cast<std::uint32_t>(blob.size()));
    _out += blob;
  }

 private:
  std::string& _out;
};

// Reads within the bytes given: any read past the end fails and sets the reader bad.
class QELByteReader {
 public:
  QELByteReader(const std::string& in, size_t pos) : _in(in), _pos(pos) {}
  template <class T>
  T Get() {
    T value{};
    if (!Has(sizeof(T))) return value;
    std::memcpy(&value, _in.data() + _pos, sizeof(T));
    _pos += sizeof(T);
    return value;
  }
  std::string GetBlob() {
    auto size = Get<std::uint32_t>();
    if (!Has(size)) return {};
    std::string blob = _in.substr(_pos, size);
    _pos += size;
    return blob;
  }
  // Whether count items of itemSize can still follow (checked before any allocation).
  bool Fits(std::uint64_t count, size_t itemSize) const {
    return _ok && count <= (_in.size() - _pos) / itemSize;
  }
  bool Ok() const { return _ok; }
  bool AtEnd() const { return _ok && _pos == _in.size(); }

 private:
  bool Has(size_t n) {
    if (_ok && n <= _in.size() - _pos) return true;
    _ok = false;
    return false;
  }
  const std::string& _in;
  size_t _pos;
  bool _ok = true;
};
