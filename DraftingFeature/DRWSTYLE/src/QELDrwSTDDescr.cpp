/*
 * Shared helpers for description classes that pair a ValueName table with an array of values in
 * the same order, index for index.
 */
#include "QELDrwSTDDescr.h"

#include <cstring>

#include "QELDrwSTDValue.h"

void QELDrwSTDDescr::TypeValues(QELDrwSTDValue* values, const ValueName* names, int count) {
  for (int v = 0; v < count; ++v) values[v].SetType(names[v].kind);
}

QELDrwSTDValue* QELDrwSTDDescr::FindValue(QELDrwSTDValue* values, const ValueName* names,
                                          int count, const char* name) {
  // A null name finds nothing.
  for (int v = 0; name && v < count; ++v)
    if (std::strcmp(names[v].name, name) == 0) return &values[v];
  return nullptr;
}

bool QELDrwSTDDescr::AllSet(const QELDrwSTDValue* values, std::initializer_list<int> needed) {
  for (int v : needed)
    if (!values[v].HasValue()) return false;
  return true;
}
