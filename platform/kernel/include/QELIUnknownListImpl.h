// The platform's list of objects, offered as QELIUnknownList. Create it with new
// (count 1), ask it for QELIUnknownList and release the creation reference.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELIUnknownListImpl : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIUnknownListImpl() = default;
  QELIUnknownListImpl(const QELIUnknownListImpl&) = delete;
  QELIUnknownListImpl& operator=(const QELIUnknownListImpl&) = delete;
  ~QELIUnknownListImpl() override;

  HRESULT Count(unsigned int* count);
  HRESULT Item(unsigned int index, QELBaseUnknown** item);
  HRESULT Add(unsigned int index, QELBaseUnknown* item);
  HRESULT Remove(unsigned int index);

 private:
  std::vector<QELBaseUnknown*> _items;  // one reference held on each non-null item
};
