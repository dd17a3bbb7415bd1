/*
 * Checks the drawing path helpers and the static report holder: where a pattern last occurs in a
 * text, how a path splits into file name and directory, and how the holder adopts, replaces and
 * finally releases a report.
 */
#include <gtest/gtest.h>

#include "QELDrwPathUtilities.h"
#include "QELDrwStaticReport.h"
#include "QELReportServices.h"

TEST(DrwPathUtilities, LastPositionIsJustAfterTheLastOccurrence) {
  struct Case {
    const char* text;
    const char* pattern;
    // The position is one past the start of the last match, 0 when there is none: in "a.b.c" the
    // last "." starts at index 3, giving 4; in "xabab" the last "ab" starts at 3, giving 4; "" and
    // "abc" give 0.
    int position;
  } cases[] = {
      {"a.b.c", ".", 4}, {"abc", ".", 0}, {"", ".", 0}, {"..", ".", 2}, {"xabab", "ab", 4},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindDrwLastPosition(QELUnicodeString(c.text), QELUnicodeString(c.pattern)),
              c.position)
        << c.text;
}

TEST(DrwPathUtilities, ExplodingCutsOnlyTheLastExtension) {
  struct Case {
    const char* path;
    const char* file;
    const char* directory;
  } cases[] = {
      {"/data/plans/plan.v1.drw", "plan.v1", "/data/plans"},
      {"/data/plans/plan", "plan", "/data/plans"},
      {"/data/.hidden", "", "/data"},
      {"plan.drw", "plan", ""},
  };
  for (const Case& c : cases) {
    // Both outputs start as "x" so the checks see them overwritten, even when the expected result
    // is empty, as for the directory of "plan.drw".
    QELUnicodeString path(c.path), file("x"), directory("x");
    ExploseDrwUnicodeName(path, file, directory);
    EXPECT_STREQ(file.ConvertToChar(), c.file) << c.path;
    EXPECT_STREQ(directory.ConvertToChar(), c.directory) << c.path;
  }
}

TEST(DrwStaticReport, HolderOwnsTheReportUntilCleaned) {
  EXPECT_EQ(DrwStaticReport(), nullptr);
  auto* report = new QELReportServices;
  SetDrwStaticReport(report);
  SetDrwStaticReport(report);  // the same report again must not destroy it
  EXPECT_EQ(DrwStaticReport(), report);
  report->DetailRpt("entity 12", 1);
  SetDrwStaticReport(new QELReportServices);  // replaces (and destroys) the first
  EXPECT_NE(DrwStaticReport(), nullptr);
  CleanDrwStaticReport();
  EXPECT_EQ(DrwStaticReport(), nullptr);
}
