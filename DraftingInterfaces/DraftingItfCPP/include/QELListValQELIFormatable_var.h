// A list of handles of formatable objects; the list owns a copy of every handle.
#pragma once

#include "QELIFormatable.h"
#include "QELListValOwnedHandles.h"

class QELListValQELIFormatable_var : public QELListValOwnedHandles<QELIFormatable_var> {
  using Base = QELListValOwnedHandles<QELIFormatable_var>;

 public:
  QELListValQELIFormatable_var() = default;
  explicit QELListValQELIFormatable_var(int capacity);
  QELListValQELIFormatable_var(int capacity, int unused);
  QELListValQELIFormatable_var(const QELListValQELIFormatable_var& other);
  QELListValQELIFormatable_var& operator=(const QELListValQELIFormatable_var& other);
  ~QELListValQELIFormatable_var() override;

  // 1 <= pos <= Size() + 1.
  using Base::InsertAt;
  using Base::RemoveDuplicates;
};
