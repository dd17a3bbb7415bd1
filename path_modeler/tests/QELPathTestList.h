// Paths for the path modeler's tests: a new list of objects holding the items in
// order, as the picking code builds one, and the path object an element's own factory
// makes on such a list.
#pragma once

#include <initializer_list>

#include "QELIPathObject.h"
#include "QELIPathObjectFactory.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"

// The object's answer for the interface, with a reference; null when it has none.
template <class Itf>
Itf* QELPathTestAsk(QELBaseUnknown* object, const IID& iid) {
  void* out = nullptr;
  if (!object || FAILED(object->QueryInterface(iid, &out))) return nullptr;
  return static_cast<Itf*>(out);
}

inline QELIUnknownList_var QELPathTestList(std::initializer_list<QELBaseUnknown*> items) {
  QELIUnknownListImpl* impl = new QELIUnknownListImpl;
  QELIUnknownList_var list(static_cast<QELBaseUnknown*>(impl));
  impl->Release();
  unsigned int i = 0;
  for (QELBaseUnknown* item : items) list->Add(i++, item);
  return list;
}

// The path object made by the element's own factory on the list; empty when the
// element has no factory or none was made.
inline QELBaseUnknown_var QELPathTestObject(QELBaseUnknown* element, QELIUnknownList* list) {
  QELIPathObjectFactory* factory = QELPathTestAsk<QELIPathObjectFactory>(element, IID_QELIPathObjectFactory);
  if (!factory) return {};
  QELIPathObject* made = nullptr;
  factory->CreatePathObject(list, &made);
  factory->Release();
  if (!made) return {};
  QELBaseUnknown* base = nullptr;
  made->QueryInterface(IID_QELBaseUnknown, reinterpret_cast<void**>(&base));
  made->Release();
  return QELBaseUnknown_var(base, QELAdopt);
}
