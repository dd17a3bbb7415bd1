// The save order of a document and the addresses of its objects.
#include "QELDocumentWalk.h"

#include <charconv>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELEarlySpecAttr.h"
#include "QELIPersistentContent.h"
#include "QELSpecObject.h"

namespace {

// Accepts the text only when from_chars reads all of it as a non-negative int: "12" gives 12,
// while "", "12x", "+3", "-4" and a number too large for int fail.
bool ParseIndex(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

}  // namespace

// With a null document or no compound container the walk stays empty, so every index lookup gives
// -1 and every address lookup fails.
QELDocumentWalk::QELDocumentWalk(QELDocument* document) {
  if (document && document->GetCompoundContainer()) Visit(document->GetCompoundContainer());
}

bool QELDocumentWalk::IsSaved(QELSpecObject* feature) {
  QELEarlySpecAttr* light = QELEarlySpecAttr::FromObject(feature);
  return !light || !light->IsVolatil();
}

// A container takes its index and step before its members, so a parent precedes its children: a
// root holding feature A, container C (holding B) and feature D gives steps root, A, C, B, D,
// containers root=0, C=1 and features A=0, B=1, D=2. Members that are neither containers nor saved
// features get no index.
void QELDocumentWalk::Visit(QELContainer* container) {
  _containerIndex[container] = static_cast<int>(_containers.size());
  _containers.push_back(container);
  _steps.push_back({container, nullptr});
  for (QELBaseUnknown* member : container->Members()) {
    if (QELContainer* child = QELContainer::FromObject(member)) {
      Visit(child);
    } else if (QELSpecObject* feature = QELSpecObject::FromObject(member); feature && IsSaved(feature)) {
      _featureIndex[feature] = static_cast<int>(_features.size());
      _features.push_back(feature);
      _steps.push_back({nullptr, feature});
    }
  }
}

int QELDocumentWalk::ContainerIndex(const QELContainer* container) const {
  auto it = _containerIndex.find(container);
  return it == _containerIndex.end() ? -1 : it->second;
}

int QELDocumentWalk::FeatureIndex(const QELSpecObject* feature) const {
  auto it = _featureIndex.find(feature);
  return it == _featureIndex.end() ? -1 : it->second;
}

// Only containers that answer for persistent content are asked, in index order, and the first that
// gives S_OK for the object wins.
bool QELDocumentWalk::ContentAddressOf(QELBaseUnknown* object, int& container, std::string& address) const {
  if (!object) return false;
  for (std::size_t i = 0; i < _containers.size(); ++i) {
    QELIPersistentContent_var content(static_cast<QELBaseUnknown*>(_containers[i]));
    if (!content) continue;
    std::string found;
    if (content->AddressOf(object, found) == S_OK) {
      container = static_cast<int>(i);
      address = found;
      return true;
    }
  }
  return false;
}

// Feature addresses are tried first: feature 3 gives "f3"; otherwise an object found at "x" in
// container 2 gives "c2:x".
bool QELDocumentWalk::AddressOf(QELBaseUnknown* object, std::string& address) const {
  int index = FeatureIndex(QELSpecObject::FromObject(object));
  if (index >= 0) {
    address.assign(1, 'f');
    address += std::to_string(index);
    return true;
  }
  std::string inner;
  if (!ContentAddressOf(object, index, inner)) return false;
  address.assign(1, 'c');
  address += std::to_string(index);
  address += ':';
  address += inner;
  return true;
}

// Reverses AddressOf. A lone "f" fails the first test and then the 'c' test. The container index
// runs up to the first colon, so the content address may itself hold colons: "c2:a:b" asks
// container 2 for "a:b".
QELBaseUnknown* QELDocumentWalk::ObjectAt(const std::string& address) const {
  int index = -1;
  if (address.size() > 1 && address[0] == 'f') {
    if (!ParseIndex(std::string_view(address).substr(1), index) || index >= static_cast<int>(_features.size()))
      return nullptr;
    _features[index]->AddRef();
    return _features[index];
  }
  std::size_t colon = address.find(':');
  if (address.empty() || address[0] != 'c' || colon == std::string::npos) return nullptr;
  if (!ParseIndex(std::string_view(address).substr(1, colon - 1), index) ||
      index >= static_cast<int>(_containers.size()))
    return nullptr;
  QELIPersistentContent_var content(static_cast<QELBaseUnknown*>(_containers[index]));
  return content ? content->ObjectAt(address.substr(colon + 1)) : nullptr;
}
