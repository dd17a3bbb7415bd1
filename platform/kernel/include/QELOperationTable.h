// The table of interfaces and their operations that the tie generator writes for a
// library (<library>_Operations.inc: one entry per interface, inherited operations
// first, each overload its own slot). Tests include it to check names, counts and order:
//
//   const QELOperationEntry kOperations[] = {
//   #include "QELObjectModel_Operations.inc"
//   };
#pragma once

#include <cstring>
#include <string>
#include <vector>

struct QELOperationEntry {
  const char* name;
  const char* base;
  bool light;
  std::vector<std::string> operations;
};

// The entry of the interface of that name, or null.
template <std::size_t N>
const QELOperationEntry* QELFindOperations(const QELOperationEntry (&table)[N], const char* name) {
  for (const QELOperationEntry& entry : table)
    if (std::strcmp(entry.name, name) == 0) return &entry;
  return nullptr;
}
