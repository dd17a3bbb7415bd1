// Blocks and creation defaults of the dimension's compiled sub-features.
#include "QELDrwDimEarlyBlocks.h"

#include "QELDrwEnv.h"
#include "QELEarlyDataBasicEasy.h"
#include "StyleParameter.h"

namespace {

// Kinds of the style table rows.
enum RowKind { Integer = 1, Real = 2, String = 3, Octet = 6 };

// A value tied to a switch answers success without writing while the switch is unset. Its position
// is the row's index plus offset, so index 4 with offset 2 writes at 6. The number is narrowed to
// int or octet by kind, and an unknown kind fails.
HRESULT WriteDefault(QELEarlySpecAttr& feature, const QELDrwDimEarlyDefault& value) {
  if (value.onlyWith && !IsEnvSet(value.onlyWith)) return S_OK;
  const int position = value.row->index + value.offset;
  switch (value.row->kind) {
    case Integer:
      return feature.SetInteger(static_cast<int>(value.number), position);
    case Real:
      return feature.SetDouble(value.number, position);
    case String:
      return feature.SetString(QELUnicodeString(value.text ? value.text : ""), position);
    case Octet:
      return feature.SetOctet(static_cast<unsigned char>(value.number), position);
    default:
      return E_FAIL;
  }
}

}  // namespace

HRESULT QELDrwDimEarlyAddAttribute(QELEarlySpecAttr& feature, QELEarlyData* block,
                                   const QELUnicodeString& name, int size) {
  // A requested size of 0 or 1 becomes 1024; any other size is kept, and quality and flag are
  // always 1.
  return feature.QELEarlySpecAttr::AddAttribute(block, name, size == 0 || size == 1 ? 1024 : size,
                                                1, 1);
}

HRESULT QELDrwDimEarlyFill(QELEarlySpecAttr& feature,
                           const std::vector<QELDrwDimEarlyBlock>& blocks) {
  // All blocks are added before any default is written. Each block is then made current in turn,
  // and the first failure answers E_FAIL, leaving earlier blocks in place; a block that cannot be
  // added is erased.
  for (const QELDrwDimEarlyBlock& block : blocks) {
    QELEarlyData* data = QELEarlyDataBasicEasy::Create();
    if (!data) return E_FAIL;
    if (FAILED(feature.AddAttribute(data, QELUnicodeString(block.name), 1024, block.quality, 1))) {
      QELEarlyDataBasicEasy::Erase(data);
      return E_FAIL;
    }
  }
  for (const QELDrwDimEarlyBlock& block : blocks) {
    if (FAILED(feature.SetCurrentAttribute(QELUnicodeString(block.name)))) return E_FAIL;
    for (const QELDrwDimEarlyDefault& value : block.defaults)
      if (FAILED(WriteDefault(feature, value))) return E_FAIL;
  }
  return S_OK;
}
