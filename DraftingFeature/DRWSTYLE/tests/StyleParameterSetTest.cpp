// The tables naming the values of the dimension sub-feature blocks: their rows and
// block sizes, and that no two rows of a table share a value.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

#include "StyleParameterSet.h"

namespace {

// One row per block: the rows it should hold and its expected size per kind. counts follows the
// order of CountsOf.
struct Table {
  const StyleParameterSet* set;
  const char* block;
  int rows;
  std::array<int, 6> counts;  // integers, reals, strings, features, components, octets
};

const Table Tables[] = {
    {&TheDimensionInstanceParameters, "DimensionInstance", 8, {2, 2, 0, 1, 2, 1}},
    {&TheDimensionStyleParameters, "DimensionStyle", 6, {4, 0, 0, 0, 0, 2}},
    {&TheDimensionLineParameters, "DimensionLine", 20, {9, 6, 0, 0, 0, 5}},
    {&TheForshortenedLineParameters, "ForshortenedLine", 5, {2, 3, 0, 0, 0, 0}},
    {&TheExtensionLineParameters, "ExtensionLine", 10, {4, 3, 0, 0, 0, 4}},
    {&TheFunnelParameters, "Funnel", 5, {2, 3, 0, 0, 0, 0}},
    {&TheDimMathParameters, "DimMath", 12, {0, 12, 0, 0, 0, 0}},
    {&TheDimValueInstanceParameters, "DimValueInstance", 8, {0, 3, 2, 0, 0, 3}},
    {&TheDimValueStyleParameters, "DimValueStyle", 7, {1, 2, 0, 0, 0, 9}},
    {&TheDimValueComponentParameters, "DimValueComponent", 9, {1, 4, 9, 0, 0, 2}},
    {&TheDimToleranceParameters, "DimTolerance", 8, {1, 2, 2, 0, 0, 3}},
    {&TheDimCumulateParameters, "DimCumulate", 2, {1, 0, 0, 0, 0, 1}},
    {&TheDimChamfValueParameters, "DimChamfValue", 6, {0, 2, 0, 0, 0, 4}},
};

// The order here must match the kind numbers 1 to 6 that the rows use and the order of
// Table::counts.
std::array<int, 6> CountsOf(const StyleParameterSet& set) {
  return {set.GetIntegerCount(), set.GetRealCount(),      set.GetStringCount(),
          set.GetFeatureCount(), set.GetComponentCount(), set.GetOctetCount()};
}

}  // namespace

// Each block's size per kind is the highest position its rows reach, but for the two
// positions no row names (DimValueStyle's second real, ExtensionLine's second integer).
TEST(StyleParameterSet, RowsFillTheBlocksWithoutSharingAValue) {
  // A row covers positions index to index + count - 1 of its kind, numbered from 1. reached keeps
  // the highest position per kind, and taken fails any position that two rows share. For example,
  // DimValueComponent's Texts (strings, index 2, count 8) reaches 9, which is the size of the
  // block.
  for (const Table& table : Tables) {
    SCOPED_TRACE(table.block);
    const auto& rows = table.set->GetRows();
    ASSERT_EQ(static_cast<int>(rows.size()), table.rows);
    EXPECT_EQ(CountsOf(*table.set), table.counts);
    std::array<int, 6> reached{};
    std::set<std::pair<int, int>> taken;
    for (const StyleParameter* row : rows) {
      EXPECT_EQ(std::string(row->block.CastToCharPtr()), table.block);
      ASSERT_GE(row->kind, 1);
      ASSERT_LE(row->kind, 6);
      reached[row->kind - 1] = std::max(reached[row->kind - 1], row->index + row->count - 1);
      for (int position = row->index; position < row->index + row->count; ++position)
        EXPECT_TRUE(taken.insert({row->kind, position}).second)
            << row->name.CastToCharPtr() << " " << position;
    }
    std::array<int, 6> expected = table.counts;
    // DimValueStyle's block holds 2 reals, but its rows reach only 1. ExtensionLine's integers
    // still reach 4 even though position 2 is unnamed, as the check after the loop confirms.
    if (std::string(table.block) == "DimValueStyle") expected[1] = 1;
    EXPECT_EQ(reached, expected);
  }
  EXPECT_FALSE(TheExtensionLineParameters.Color.index == 2 ||
               TheExtensionLineParameters.LeftExtLineVisu.index == 2);
}

// Each span gives kind, first and last position, so a count of 1 shows as first equal to last.
TEST(StyleParameterSet, RowsSpanningSeveralValues) {
  struct Span {
    const StyleParameter& row;
    int kind, first, last;
  };
  const Span spans[] = {{TheDimValueComponentParameters.Texts, 3, 2, 9},
                        {TheDimValueStyleParameters.ScoringDescription, 6, 1, 3},
                        {TheDimValueStyleParameters.FrameDescription, 6, 6, 8},
                        {TheDimensionInstanceParameters.Constraint, 4, 1, 1},
                        {TheDimensionInstanceParameters.DimType, 1, 1, 1}};
  for (const Span& s : spans) {
    EXPECT_EQ(s.row.kind, s.kind) << s.row.name.CastToCharPtr();
    EXPECT_EQ(s.row.index, s.first) << s.row.name.CastToCharPtr();
    EXPECT_EQ(s.row.index + s.row.count - 1, s.last) << s.row.name.CastToCharPtr();
  }
}
