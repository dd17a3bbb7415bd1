/*
 * Agent valued by picked paths. A pick keeps only the paths that hold an element of an accepted
 * type, each held by a counted reference, and they become the values only if Take accepts them. A
 * type names either an interface found in the dictionary, tested with QueryInterface, or a class,
 * tested with IsAKindOf on the object or its implementation. A selection is turned into paths,
 * wrapping non-path elements, and passed on as one pick.
 */
#include "QELPathElementAgent.h"

#include "QELCSO.h"
#include "QELDictionary.h"
#include "QELPathElement.h"

QEL_IMPLEMENT_CLASS(QELPathElementAgent, QELDialogAgent, Implementation, "DialogEngine")

namespace {

// Adds one reference that the last copy of the shared pointer releases.
std::shared_ptr<QELPathElement> Hold(QELPathElement* path) {
  path->AddRef();
  return std::shared_ptr<QELPathElement>(path, [](QELPathElement* held) { held->Release(); });
}

// Whether the object answers the interface (by its metaclass) or is of the class.
bool IsOfType(QELBaseUnknown* object, const char* typeName, QELMetaClass* itf) {
  // When no interface has that name, the class test is used on the object and on its
  // implementation.
  if (!itf) return object->IsAKindOf(typeName) || object->GetImpl()->IsAKindOf(typeName);
  void* answer = nullptr;
  if (FAILED(object->QueryInterface(itf->GetClassId(), &answer)) || !answer) return false;
  // The reference QueryInterface added is released at once, since only success matters.
  static_cast<QELBaseUnknown*>(answer)->Release();
  return true;
}

}  // namespace

QELPathElementAgent::QELPathElementAgent(const char* name, QELDlgEngBehavior behavior)
    : QELDialogAgent(name, behavior) {}

QELPathElementAgent::~QELPathElementAgent() = default;

void QELPathElementAgent::SetElementType(const char* typeName) {
  // A null or empty name leaves the list empty, and an empty list accepts any non-empty path.
  _types.clear();
  AddElementType(typeName);
}

void QELPathElementAgent::AddElementType(const char* typeName) {
  if (typeName && *typeName) _types.emplace_back(typeName);
}

int QELPathElementAgent::IsOfElementType(QELPathElement* path) const {
  // Null and empty paths never match.
  if (!path || path->GetSize() == 0) return 0;
  if (_types.empty()) return 1;
  for (const std::string& type : _types) {
    QELMetaClass* itf = QELDictionary::FindInterface(type.c_str());
    // Walks from the last element to the first. A path matches if any of its elements is of the
    // type.
    for (int position = path->GetSize() - 1; position >= 0; --position) {
      QELBaseUnknown* element = (*path)[position];
      if (element && IsOfType(element, type.c_str(), itf)) return 1;
    }
  }
  return 0;
}

QELPathElement* QELPathElementAgent::GetValue() const {
  // The first value of the last accepted pick, or null.
  return _values.empty() ? nullptr : _values.front().get();
}

std::vector<QELPathElement*> QELPathElementAgent::GetListOfValues() const {
  std::vector<QELPathElement*> paths;
  // The raw pointers stay valid only while the agent holds its values, that is until the next
  // accepted pick or InitializeAcquisition.
  for (const HeldPath& held : _values) paths.push_back(held.get());
  return paths;
}

int QELPathElementAgent::ReceivePick(QELPathElement* path, int modifier) {
  return ReceivePick(std::vector<QELPathElement*>{path}, modifier);
}

int QELPathElementAgent::ReceivePick(const std::vector<QELPathElement*>& paths, int modifier) {
  if (!CanTakeInput()) return 0;
  std::vector<HeldPath> candidate;
  for (QELPathElement* path : paths)
    if (IsOfElementType(path)) candidate.push_back(Hold(path));
  if (candidate.empty()) return 0;
  // The swap puts the candidate in place before Take, so the filter and the command see the new
  // values.
  _values.swap(candidate);  // the candidate now holds the previous value
  if (Take(modifier, ClickValuation)) return 1;
  // Refused, so the previous values come back and the candidate is released.
  _values.swap(candidate);
  return 0;
}

void QELPathElementAgent::InitializeAcquisition() {
  QELDialogAgent::InitializeAcquisition();
  _values.clear();
}

void QELPathElementAgent::TakeSelection(QELCSO* selection) {
  std::vector<HeldPath> made;
  std::vector<QELPathElement*> paths;
  // Selection positions start at 1.
  for (int position = 1; position <= selection->GetSize(); ++position) {
    QELBaseUnknown* element = selection->GetElement(position);
    if (element->IsAKindOf("QELPathElement")) {
      paths.push_back(static_cast<QELPathElement*>(element));
    } else {
      auto* path = new QELPathElement(element);
      // The wrappers made here are released when this method returns. An accepted pick keeps its
      // own references, taken through Hold.
      made.emplace_back(path, [](QELPathElement* own) { own->Release(); });
      paths.push_back(path);
    }
  }
  ReceivePick(paths, 0);
}
