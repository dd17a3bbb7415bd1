// The per-object tables of the dictionary: the data extensions an object owns, and
// the ties of kind 6 currently handed out for it (not owned: a tie leaves the table
// when it dies, and holds a reference on the object until then).
#pragma once

#include <utility>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELTie.h"

struct QELObjectExtensions {
  std::vector<std::pair<QELMetaClass*, QELBaseUnknown*>> data;
  std::vector<std::pair<QELMetaClass*, QELTieCore*>> ties;

  QELObjectExtensions() = default;
  QELObjectExtensions(const QELObjectExtensions&) = delete;
  QELObjectExtensions& operator=(const QELObjectExtensions&) = delete;
  ~QELObjectExtensions() {
    for (auto& [meta, extension] : data) extension->Release();
  }
};
