// A list of handles of drafting styles; the list owns a copy of every handle.
#pragma once

#include "QELIDrwStyle.h"
#include "QELListValOwnedHandles.h"

class QELListValQELIDrwStyle_var : public QELListValOwnedHandles<QELIDrwStyle_var> {
  using Base = QELListValOwnedHandles<QELIDrwStyle_var>;

 public:
  QELListValQELIDrwStyle_var() = default;
  explicit QELListValQELIDrwStyle_var(int capacity);
  QELListValQELIDrwStyle_var(int capacity, int unused);
  QELListValQELIDrwStyle_var(const QELListValQELIDrwStyle_var& other);
  QELListValQELIDrwStyle_var& operator=(const QELListValQELIDrwStyle_var& other);
  ~QELListValQELIDrwStyle_var() override;
};
