/*
 * Checks that IsEnvSet treats a variable as set whenever it exists, whatever its value, so the
 * empty string and "0" both count, and that a null name counts as unset.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "QELDrwEnv.h"

TEST(DrwEnv, SwitchIsSetByAnyValueEvenEmptyOrZero) {
  struct Case {
    const char* value;  // null: unset
    bool set;
  };
  const std::vector<Case> cases = {{nullptr, false}, {"", true}, {"0", true}, {"1", true}};
  for (const Case& c : cases) {
    if (c.value)
      ASSERT_EQ(setenv("QEL_DRW_ENV_TEST_SWITCH", c.value, 1), 0);
    else
      ASSERT_EQ(unsetenv("QEL_DRW_ENV_TEST_SWITCH"), 0);
    EXPECT_EQ(IsEnvSet("QEL_DRW_ENV_TEST_SWITCH"), c.set) << (c.value ? c.value : "(unset)");
  }
  unsetenv("QEL_DRW_ENV_TEST_SWITCH");
  EXPECT_FALSE(IsEnvSet(nullptr));
}
