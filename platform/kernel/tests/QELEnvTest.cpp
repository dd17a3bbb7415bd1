/*
 * Checks the environment helpers. QELGetEnvValue hands out a malloc'd copy that the caller frees,
 * and it clears the output on failure. QELGetResourceFolders splits QEL_RESOURCE_PATH on colons
 * and drops empty entries.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "QELEnv.h"

TEST(Env, ValueIsAMallocCopyTheCallerFrees) {
  ASSERT_EQ(QELSetEnvValue("QEL_ENV_TEST_VALUE", "/tmp/drw"), S_OK);
  char* value = nullptr;
  ASSERT_EQ(QELGetEnvValue("QEL_ENV_TEST_VALUE", &value), S_OK);
  EXPECT_STREQ(value, "/tmp/drw");
  QELSetEnvValue("QEL_ENV_TEST_VALUE", "changed");
  EXPECT_STREQ(value, "/tmp/drw");  // a copy, not the environment's storage
  std::free(value);

  QELSetEnvValue("QEL_ENV_TEST_VALUE", nullptr);
  // A non-null sentinel proves that a failed lookup writes nullptr into the output.
  value = reinterpret_cast<char*>(1);
  EXPECT_EQ(QELGetEnvValue("QEL_ENV_TEST_VALUE", &value), E_FAIL);
  EXPECT_EQ(value, nullptr);
  EXPECT_EQ(QELGetEnvValue(nullptr, &value), E_POINTER);
  EXPECT_EQ(QELGetEnvValue("QEL_ENV_TEST_VALUE", nullptr), E_POINTER);
  EXPECT_EQ(QELSetEnvValue("BAD=NAME", "x"), E_FAIL);
}

TEST(Env, ResourceFoldersFollowThePathThenTheBuiltInFolder) {
  const char* old = std::getenv("QEL_RESOURCE_PATH");
  std::string saved = old ? old : "";
  // The empty entries between and after the colons yield no folder, so only /a and /b come from
  // the path.
  QELSetEnvValue("QEL_RESOURCE_PATH", "/a::/b:");
  std::vector<std::string> folders = QELGetResourceFolders();
  QELSetEnvValue("QEL_RESOURCE_PATH", saved.c_str());
  ASSERT_GE(folders.size(), 2u);
  EXPECT_EQ(folders[0], "/a");
  EXPECT_EQ(folders[1], "/b");
  EXPECT_LE(folders.size(), 3u);  // at most the built-in folder follows
  EXPECT_EQ(QELFindResourceFile("no/such/file.txt"), "");
}
