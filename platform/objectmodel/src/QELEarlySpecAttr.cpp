// Light-weight features: named attributes holding compiled data blocks, a current
// attribute, copies and memory cost.
#include "QELEarlySpecAttr.h"

#include <algorithm>

#include "QELContainer.h"

// Implements light-weight features, which keep an ordered list of named attributes. Each attribute
// owns a data block and may be chosen as the current one. The typed getters and setters all
// forward to the current attribute's block, and they fail when no attribute is current or its
// block is not a QELEasyEarlyData. A copy duplicates every attribute and block and maps the
// current-attribute pointer onto the matching copy. Removal releases the blocks' objects and can
// also free the blocks.
QEL_IMPLEMENT_CLASS(QELEarlySpecAttr, QELSpecObject, Implementation, "ObjectSpecsModeler", "QELNull")

QELEarlyFeatContainer::QELEarlyFeatContainer(QELBaseUnknown* container)
    : _container(QELContainer::FromObject(container)) {}

// Names are appended in call order with no duplicate check.
void QELEarlySpecDescription::AddAttributeName(const QELUnicodeString& name) { _names.push_back(name); }

void QELEarlySpecDescription::AddValueDescription(const QELUnicodeString& attribute, int kind, int count,
                                                  const QELUnicodeString& valueName, int flag) {
  _values.push_back({attribute, kind, count, valueName, flag});
}

// A null type gives an empty name, and a null container leaves the feature without one.
QELEarlySpecAttr::QELEarlySpecAttr(const char* type, QELEarlyFeatContainer* container)
    : QELSpecObject(type, QELUnicodeString(type ? type : ""), nullptr,
                    container ? container->Container() : nullptr) {}

QELEarlySpecAttr::QELEarlySpecAttr(const QELEarlySpecAttr& source, int copyMode)
    : QELSpecObject(source.Type().c_str(), const_cast<QELEarlySpecAttr&>(source).GetName(), nullptr,
                    source.Container()) {
  // The attributes keep their order. The current pointer is moved to the copy whose source was
  // current, so it never points into the source feature.
  for (const auto& attribute : source._attributes) {
    auto copy = std::make_unique<QELEarlyAttribute>();
    copy->_name = attribute->_name;
    copy->_size = attribute->_size;
    copy->_quality = attribute->_quality;
    copy->_flag = attribute->_flag;
    if (attribute->_data) copy->_data.reset(attribute->_data->Copy(this, copy.get(), copyMode));
    if (attribute.get() == source._current) _current = copy.get();
    _attributes.push_back(std::move(copy));
  }
  QELSpecObject::SetUpToDate(const_cast<QELEarlySpecAttr&>(source).IsUpToDate());
}

QELEarlySpecAttr::~QELEarlySpecAttr() = default;

QELISpecObject* QELEarlySpecAttr::Instanciate(const QELUnicodeString& name, QELBaseUnknown* container,
                                              int) {
  // A removed feature or target cannot be instanced, and null is returned.
  QELContainer* target = QELContainer::FromObject(container);
  if (!target || target->IsRemoved() || IsRemoved()) return nullptr;
  QELEarlySpecAttr* copy = Copy(1);
  if (!copy) return nullptr;
  // A copy that cannot join the target is removed and released, so nothing half-placed is left
  // behind.
  if (FAILED(copy->MoveToContainer(target))) {
    copy->remove(0);
    copy->Release();
    return nullptr;
  }
  // A null name lets the target choose the next name for the feature's type.
  copy->SetName(name.IsNull() ? target->NextFeatureName(Type()) : name);
  return Announce(copy, target);
}

QELEarlySpecAttr* QELEarlySpecAttr::FromObject(const QELBaseUnknown* object) {
  QELBaseUnknown* impl = object ? object->GetImpl() : nullptr;
  if (!impl || !impl->GetMetaObject()->IsAKindOf("QELEarlySpecAttr")) return nullptr;
  return static_cast<QELEarlySpecAttr*>(impl);
}

HRESULT QELEarlySpecAttr::AddAttribute(QELEarlyData* block, const QELUnicodeString& name, int size,
                                       int quality, int flag) {
  // On success the feature owns the block. On a bad argument or a duplicate name, the block is not
  // taken and stays with the caller.
  if (!block || name.IsNull()) return E_INVALIDARG;
  if (GetAttribute(name)) return E_FAIL;
  auto attribute = std::make_unique<QELEarlyAttribute>();
  attribute->_name = name;
  attribute->_data.reset(block);
  attribute->_size = size;
  attribute->_quality = quality;
  attribute->_flag = flag;
  _attributes.push_back(std::move(attribute));
  return S_OK;
}

// The search is linear in attribute order. Names are unique because AddAttribute rejects
// duplicates.
QELEarlyAttribute* QELEarlySpecAttr::GetAttribute(const QELUnicodeString& name) const {
  for (const auto& attribute : _attributes)
    if (attribute->_name == name) return attribute.get();
  return nullptr;
}

HRESULT QELEarlySpecAttr::SetCurrentAttribute(const QELUnicodeString& name) {
  QELEarlyAttribute* attribute = GetAttribute(name);
  // An unknown name leaves the current attribute as it was.
  if (!attribute) return E_FAIL;
  _current = attribute;
  return S_OK;
}

QELEasyEarlyData* QELEarlySpecAttr::CurrentData() const {
  return _current ? dynamic_cast<QELEasyEarlyData*>(_current->GetData()) : nullptr;
}

#define QEL_EARLY_GET(Name, Type)                                  \
  HRESULT QELEarlySpecAttr::Get##Name(Type value, int position) {  \
    QELEasyEarlyData* data = CurrentData();                        \
    return data ? data->Get##Name(value, position) : E_FAIL;       \
  }
// Changed is called only after a successful write, so a rejected position does not mark the
// feature changed.
#define QEL_EARLY_SET(Name, Type)                                  \
  HRESULT QELEarlySpecAttr::Set##Name(Type value, int position) {  \
    QELEasyEarlyData* data = CurrentData();                        \
    if (!data) return E_FAIL;                                      \
    HRESULT hr = data->Set##Name(value, position);                 \
    if (SUCCEEDED(hr)) Changed();                                  \
    return hr;                                                     \
  }

QEL_EARLY_GET(Integer, int&)
QEL_EARLY_SET(Integer, int)
QEL_EARLY_GET(Double, double&)
QEL_EARLY_SET(Double, double)
QEL_EARLY_GET(Octet, unsigned char&)
QEL_EARLY_SET(Octet, unsigned char)
QEL_EARLY_GET(String, QELUnicodeString&)
QEL_EARLY_SET(String, const QELUnicodeString&)
QEL_EARLY_GET(SpecObject, QELISpecObject_var&)
QEL_EARLY_SET(SpecObject, QELISpecObject*)
QEL_EARLY_GET(Component, QELISpecObject_var&)
QEL_EARLY_SET(Component, QELISpecObject*)
QEL_EARLY_GET(ExternalObject, QELBaseUnknown_var&)
QEL_EARLY_SET(ExternalObject, QELBaseUnknown*)

HRESULT QELEarlySpecAttr::ListSpecObjects(QELListValQELBaseUnknown_var& objects) {
  QELEasyEarlyData* data = CurrentData();
  if (!data) return E_FAIL;
  data->ListObjects(objects);
  return S_OK;
}

void QELEarlySpecAttr::SetUpToDate(int upToDate, int all) {
  // Components of blocks are not owned the modeler's way, so the walk keeps the
  // features it has seen: a cycle of light-weight features ends.
  std::vector<QELEarlySpecAttr*> seen{this}, next{this};
  while (!next.empty()) {
    QELEarlySpecAttr* feature = next.back();
    next.pop_back();
    feature->QELSpecObject::SetUpToDate(upToDate);
    if (!all) continue;
    for (const auto& attribute : feature->_attributes) {
      auto* data = dynamic_cast<QELEasyEarlyData*>(attribute->GetData());
      // Component positions are 1-based, running up to the component list's size.
      for (int i = 1; data && i <= data->GetListSize(QELEarlyCategory::Component); ++i) {
        QELISpecObject_var component;
        data->GetComponent(component, i);
        QELEarlySpecAttr* light = FromObject(component);
        if (light && std::find(seen.begin(), seen.end(), light) == seen.end()) {
          seen.push_back(light);
          next.push_back(light);
        }
      }
    }
  }
}

int QELEarlySpecAttr::GetSizeInBytes() {
  // The cost is the feature itself, plus one attribute record per attribute, plus each block's own
  // size.
  int size = RealMemCost(sizeof(QELEarlySpecAttr));
  for (const auto& attribute : _attributes) {
    size += RealMemCost(sizeof(QELEarlyAttribute));
    if (attribute->GetData()) size += attribute->GetData()->GetSizeInBytes();
  }
  return size;
}

void QELEarlySpecAttr::remove(int mode) {
  if (IsRemoved()) return;
  // Letting go of a block's objects may drop the last handle on this feature.
  QELBaseUnknown_var keepAlive(static_cast<QELBaseUnknown*>(this));
  QELSpecObject::remove(mode);
  for (std::size_t i = 0; i < _attributes.size(); ++i)
    if (auto* data = dynamic_cast<QELEasyEarlyData*>(_attributes[i]->GetData())) data->ReleaseObjects();
}

void QELEarlySpecAttr::remove(int mode, int freeBlocks) {
  // The feature's own removal, not a derived class's: a derived remove that ends by
  // calling this one would otherwise be called again and stop at its own guard.
  QELEarlySpecAttr::remove(mode);
  if (!freeBlocks) return;
  // _current is cleared together with the attributes, so it cannot point at a freed attribute.
  _current = nullptr;
  _attributes.clear();
}
