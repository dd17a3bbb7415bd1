/*
 * Tests QELSplitPath. It splits a path at its last separator into a directory part and a file
 * part, and writes each into a caller buffer of QEL_MAX_PATH characters; both '/' and '\\' count
 * as separators.
 */
#include <gtest/gtest.h>

#include <string>

#include "QELPath.h"

TEST(QELPath, SplitsAtTheLastSeparator) {
  struct Case {
    const char* path;
    const char* directory;
    const char* file;
  } cases[] = {
      {"/home/drw/plan.a.drawing", "/home/drw", "plan.a.drawing"},
      {"C:\\drawings\\plan.drw", "C:\\drawings", "plan.drw"},
      {"plan.drw", "", "plan.drw"},
      {"/home/drw/", "/home/drw", ""},
      {"", "", ""},
  };
  // A trailing separator gives an empty file part, and a path with no separator gives an empty
  // directory part.
  for (const Case& c : cases) {
    char directory[QEL_MAX_PATH];
    char file[QEL_MAX_PATH];
    ASSERT_EQ(QELSplitPath(c.path, directory, file), S_OK) << c.path;
    EXPECT_STREQ(directory, c.directory) << c.path;
    EXPECT_STREQ(file, c.file) << c.path;
  }
}

TEST(QELPath, APartTooLongForItsBufferFailsAndLeavesBothEmpty) {
  // The file part alone is QEL_MAX_PATH characters long, one more than a buffer can hold together
  // with its terminator.
  std::string longName(QEL_MAX_PATH, 'x');
  std::string path = "/tmp/" + longName;
  char directory[QEL_MAX_PATH] = "junk";
  char file[QEL_MAX_PATH] = "junk";
  EXPECT_EQ(QELSplitPath(path.c_str(), directory, file), E_FAIL);
  EXPECT_STREQ(directory, "");
  // On failure both buffers are cleared rather than left holding their old text.
  EXPECT_STREQ(file, "");
  EXPECT_EQ(QELSplitPath(nullptr, directory, file), E_FAIL);
}
