// The six records of an Elder dimension as the engine reads and writes them (tczcot,
// tczrdi, tczmdi): blocks of fixed size whose content is the engine's. The engine
// takes the value kind from the head's first byte and the direction word from its
// second (1 when 0), and the dimension line's three points from the geometry's first
// six reals.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>

template <std::size_t Bytes>
struct QELElderDimRecord {
  std::array<unsigned char, Bytes> bytes{};
  static constexpr std::size_t Size = Bytes;

  // Words at byte offsets: 32-bit integers and 64-bit reals as the engine lays them
  // out. A word that does not fit inside the record reads 0 and is not written.
  int GetInt(std::size_t at) const { return Read<int>(at); }
  void SetInt(std::size_t at, int value) { Write(at, value); }
  double GetReal(std::size_t at) const { return Read<double>(at); }
  void SetReal(std::size_t at, double value) { Write(at, value); }

 private:
  template <class T>
  T Read(std::size_t at) const {
    T value{};
    if (at <= Bytes && sizeof(T) <= Bytes - at) std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
  }
  template <class T>
  void Write(std::size_t at, T value) {
    if (at <= Bytes && sizeof(T) <= Bytes - at) std::memcpy(bytes.data() + at, &value, sizeof(T));
  }
};

class ElderDimActions : public QELElderDimRecord<24> {};
class ElderDimHead : public QELElderDimRecord<32> {};
class ElderDimSel : public QELElderDimRecord<24> {};
class ElderDimVal : public QELElderDimRecord<32> {};
class ElderDimGeo : public QELElderDimRecord<328> {};
class ElderDimVisu : public QELElderDimRecord<72> {};

static_assert(sizeof(ElderDimGeo) == 328 && sizeof(ElderDimVisu) == 72);
