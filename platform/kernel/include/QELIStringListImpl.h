// The platform's list of wide strings, offered as QELIStringList. Create it with
// new (count 1), ask it for QELIStringList and release the creation reference.
#pragma once

#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELMetaClass.h"

class QELIStringListImpl : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIStringListImpl() = default;
  QELIStringListImpl(const QELIStringListImpl&) = delete;
  QELIStringListImpl& operator=(const QELIStringListImpl&) = delete;

  HRESULT Count(unsigned int* count);
  HRESULT Item(unsigned int index, wchar_t** text);
  HRESULT Add(unsigned int index, const wchar_t* text);
  HRESULT Remove(unsigned int index);

 private:
  std::vector<std::wstring> _items;
};
