// The six records of an Elder dimension as the engine reads and writes them (tczcot,
// tczrdi, tczmdi): blocks of fixed size whose content is the engine's. The engine
// takes the value kind from the head's first byte and the direction word from its
// second (1 when 0), and the dimension line's three points from the geometry's first
// six reals.
#pragma once

#include <array>
#include <cstddef>

template <std::size_t Bytes>
struct QELElderDimRecord {
  std::array<unsigned char, Bytes> bytes{};
  static constexpr std::size_t Size = Bytes;
};

class ElderDimActions : public QELElderDimRecord<24> {};
class ElderDimHead : public QELElderDimRecord<32> {};
class ElderDimSel : public QELElderDimRecord<24> {};
class ElderDimVal : public QELElderDimRecord<32> {};
class ElderDimGeo : public QELElderDimRecord<328> {};
class ElderDimVisu : public QELElderDimRecord<72> {};

static_assert(sizeof(ElderDimGeo) == 328 && sizeof(ElderDimVisu) == 72);
