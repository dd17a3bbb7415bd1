#include "QELDrwEnv.h"

#include <cstdlib>

#include "QELEnv.h"

bool IsEnvSet(const char* name) {
  if (!name) return false;
  // The lookup's return code is not looked at: a value handed back is what makes the
  // switch set, so an unusual code with a value still counts and no value never does.
  char* value = nullptr;
  QELGetEnvValue(name, &value);
  if (!value) return false;
  std::free(value);
  return true;
}
