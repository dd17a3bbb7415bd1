/*
 * Implements command access entries: named entries chained through their next link. Starters also
 * name a command and its argument, and containers own a chain of children that they free on
 * destruction. Links are checked so that no chain loops back, and a container refuses any entry it
 * already holds.
 */
#include "QELCmdAccess.h"

#include <cstring>

QELCmdAccess::QELCmdAccess(const char* name, int kind) : _name(name ? name : ""), _kind(kind) {}

QELCmdAccess::~QELCmdAccess() = default;

HRESULT QELCmdAccess::SetNext(QELCmdAccess* next) {
  // Walks the chain from next; reaching this entry means the link would close a loop, so it is
  // refused with E_FAIL before anything changes.
  for (QELCmdAccess* entry = next; entry; entry = entry->_next)
    if (entry == this) return E_FAIL;
  _next = next;
  return S_OK;
}

QELCmdStarter::QELCmdStarter(const char* name, int kind) : QELCmdAccess(name, kind) {}

QELCmdStarter::~QELCmdStarter() = default;

void QELCmdStarter::SetCommand(const char* command, int argument) {
  _command = command ? command : "";
  _argument = argument;
}

QELCmdContainer::QELCmdContainer(const char* name, int kind) : QELCmdAccess(name, kind) {}

QELCmdContainer::~QELCmdContainer() {
  QELCmdAccess* entry = _first;
  _first = nullptr;
  while (entry) {
    QELCmdAccess* next = entry->GetNext();
    entry->SetNext(nullptr);
    delete entry;
    entry = next;
  }
}

HRESULT QELCmdContainer::AddChild(QELCmdAccess* first) {
  if (!first) return E_INVALIDARG;
  // Taking an entry twice, or the container into itself, would free it twice.
  for (QELCmdAccess* added = first; added; added = added->GetNext()) {
    if (added == this) return E_FAIL;
    for (QELCmdAccess* held = _first; held; held = held->GetNext())
      if (held == added) return E_FAIL;
  }
  if (!_first) {
    _first = first;
    return S_OK;
  }
  QELCmdAccess* last = _first;
  while (last->GetNext()) last = last->GetNext();
  // Appends the whole new chain after the current last child; SetNext still answers E_FAIL if that
  // would make a loop.
  return last->SetNext(first);
}

int QELCmdContainer::GetChildCount() const {
  int count = 0;
  for (QELCmdAccess* entry = _first; entry; entry = entry->GetNext()) ++count;
  return count;
}

QELCmdAccess* QELCmdContainer::FindChild(const char* name) const {
  if (!name) return nullptr;
  for (QELCmdAccess* entry = _first; entry; entry = entry->GetNext())
    if (std::strcmp(entry->GetName(), name) == 0) return entry;
  return nullptr;
}
