/*
 * Backs a drafting connector with attributes of its spec feature and answers both connector
 * interfaces from them. A connector either carries a link stack, from which a path object is built
 * through the first stack item's factory, or points straight at a geometry cell;
 * IsGeometryConnector and GetConnectedElements branch on which one it has. Associativity records
 * are stored as an integer list and a real list whose order both accessors share, and older
 * attribute names are still read and reused.
 */
#include "QELDrwConnector.h"

#include <memory>
#include <vector>

#include "QELAnnAssociativity.h"
#include "QELDictionary.h"
#include "QELDrwOperatorSupport.h"
#include "QELIConnector.h"
#include "QELIDrwConnector.h"
#include "QELIPathObjectFactory.h"
#include "QELISpecAttrKey.h"
#include "QELISpecObject.h"
#include "QELITechnoLink.h"
#include "QELIUnknownList.h"
#include "QELIUnknownListImpl.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELTopologyHandles.h"
#include "TIE_QELIConnector.h"
#include "TIE_QELIDrwConnector.h"

QEL_IMPLEMENT_CLASS(QELDrwConnector, QELBaseUnknown, DataExtension, "DraftingFeature",
                    "DrwConnector")
QEL_TIE(QELIDrwConnector, QELDrwConnector, 6);
QEL_TIE(QELIConnector, QELDrwConnector, 6);

namespace {

using QELDrwOperatorSupport::Key;

// The first of the two names the feature has, or an empty key.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name, const char* oldName) {
  // The current name wins when both exist; older features carry only the second.
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? key : Key(feature, oldName);
}

QELIUnknownList* NewList() {
  auto* impl = new QELIUnknownListImpl();
  void* list = nullptr;
  // QueryInterface adds a reference and Release drops the creation one, so the caller owns the
  // reference the query returned; null if the query fails.
  impl->QueryInterface(IID_QELIUnknownList, &list);
  impl->Release();
  return static_cast<QELIUnknownList*>(list);
}

QELUnicodeString StringAttr(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  // Empty when the attribute is missing or has no value.
  return key && feature->HasValue(key, 0) ? feature->GetString(key, 0) : QELUnicodeString();
}

// The interface under which the protocol's owners name their sub-elements.
IID LinkInterface(const QELUnicodeString& protocol) {
  std::string name = "QELITechnoLinkable";
  // Protocol "default" maps to QELITechnoLinkable itself, another such as "Abc" to
  // QELITechnoLinkableAbc, and an interface the dictionary lacks falls back to QELITechnoLink.
  if (protocol != QELUnicodeString("default")) name += protocol.ConvertToChar();
  QELMetaClass* meta = QELDictionary::FindInterface(name.c_str());
  return meta ? meta->GetClassId() : IID_QELITechnoLink;
}

// The sub-element named by "_LinkName" in the first stack item, when it names one.
QELBaseUnknown_var NamedSubElement(QELSpecObject* feature, QELBaseUnknown* owner) {
  QELISpecAttrKey_var protocolKey = Key(feature, "_LinkProt");
  QELUnicodeString name = StringAttr(feature, "_LinkName");
  if (!protocolKey || name.GetLengthInChar() == 0) return {};
  void* linkable = nullptr;
  // The owner must answer the protocol's interface; that reference is only a check and is dropped
  // at once.
  if (FAILED(owner->QueryInterface(LinkInterface(StringAttr(feature, "_LinkProt")), &linkable)))
    return {};
  static_cast<QELBaseUnknown*>(linkable)->Release();
  QELITechnoLink_var link(owner);
  if (!link) return {};
  // Room for twice the length plus a terminator; the write limit leaves the last slot zero, so a
  // 5-character name gets 11 slots of which at most 10 are written.
  std::vector<char16_t> text(static_cast<size_t>(name.GetLengthInChar()) * 2 + 1, 0);
  int count = 0;
  name.ConvertToUTF16(text.data(), &count, static_cast<int>(text.size()) - 1);
  void* found = nullptr;
  if (FAILED(link->GetObjectFromNameOnly(text.data(), IID_QELBaseUnknown, &found)) || !found)
    return {};
  // The found object's reference is adopted.
  return QELBaseUnknown_var(static_cast<QELBaseUnknown*>(found), QELAdopt);
}

HRESULT BindPath(QELSpecObject* feature, QELISpecAttrKey* stackKey, QELIUnknownList* out) {
  int size = feature->GetListSize(stackKey);
  // An empty stack fails; a first item without a path factory succeeds with nothing added.
  if (size <= 0) return E_FAIL;
  QELBaseUnknown_var first(feature->GetSpecObject(stackKey, 1), QELAdopt);
  void* answer = nullptr;
  if (!first || FAILED(first->QueryInterface(IID_QELIPathObjectFactory, &answer)) || !answer)
    return S_OK;
  auto* factory = static_cast<QELIPathObjectFactory*>(answer);
  QELIUnknownList_var path(NewList(), QELAdopt);
  unsigned int next = 0;
  // The named sub-element, when there is one, leads the path, followed in stack order by every
  // item that answers QELITechnoLink, the first item included.
  if (QELBaseUnknown_var sub = NamedSubElement(feature, first)) path->Add(next++, sub);
  for (int i = 1; i <= size; ++i) {
    QELBaseUnknown_var item(feature->GetSpecObject(stackKey, i), QELAdopt);
    if (QELITechnoLink_var(item)) path->Add(next++, item);
  }
  QELIPathObject* made = nullptr;
  factory->CreatePathObject(path, &made);
  // The factory reference from QueryInterface is dropped once the path object is made.
  factory->Release();
  if (made) {
    QELBaseUnknown_var object;
    void* base = nullptr;
    if (SUCCEEDED(made->QueryInterface(IID_QELBaseUnknown, &base)))
      object = QELBaseUnknown_var(static_cast<QELBaseUnknown*>(base), QELAdopt);
    made->Release();
    // Position 0 gets an empty handle when the path object does not answer QELBaseUnknown.
    out->Add(0, object);
  }
  return S_OK;
}

QELISpecAttrKey_var ListKey(QELSpecObject* feature, const char* name, const char* oldName,
                            QELAttrKind kind) {
  // A missing attribute is created under the current name; an existing one, old name included, is
  // emptied by removing its first value until none is left.
  QELISpecAttrKey_var key = KeyOf(feature, name, oldName);
  if (!key)
    return QELISpecAttrKey_var(feature->AddAttribute(name, QELAttrKind::List, kind), QELAdopt);
  while (feature->GetListSize(key) > 0) feature->RemoveValue(key, 1);
  return key;
}

}  // namespace

QELSpecObject* QELDrwConnector::Feature() const { return QELSpecObject::FromObject(GetImpl()); }

HRESULT QELDrwConnector::GetCell(QELCell_var& cell) {
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var key = Key(feature, "_ConnectorToGeometry");
  // Fails unless the feature has a geometry value and that value is a cell.
  if (!key || !feature->HasValue(key, 0)) return E_FAIL;
  QELCell_var found(QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt));
  if (!found) return E_FAIL;
  cell = found;
  return S_OK;
}

HRESULT QELDrwConnector::IsGeometryConnector(int& geometry) {
  // The presence of the link stack decides, even when it is empty.
  geometry = Key(Feature(), "_LinkStack") ? 0 : 1;
  return S_OK;
}

HRESULT QELDrwConnector::GetConnectedElements(QELIUnknownList** elements) {
  // After this check the list is created before anything else, so the caller gets one to release
  // even when BindPath fails.
  if (!elements) return E_INVALIDARG;
  *elements = NewList();
  QELSpecObject* feature = Feature();
  QELISpecAttrKey_var stack = Key(feature, "_LinkStack");
  if (stack) return BindPath(feature, stack, *elements);
  QELCell_var cell;
  // Without a stack, a missing cell leaves the list empty and still succeeds.
  if (SUCCEEDED(GetCell(cell))) (*elements)->Add(0, cell);
  return S_OK;
}

HRESULT QELDrwConnector::GetConnectedProduct(const IID& iid, QELIUnknownList** products) {
  if (!products) return E_INVALIDARG;
  *products = NewList();
  QELISpecObject_var product = QELDrwOperatorSupport::GetObject(GetImpl(), "_ConnectorToProduct");
  void* answer = nullptr;
  // Only a product answering the requested interface is added; the query's reference is dropped
  // after the list takes the item.
  if (product && SUCCEEDED(product->QueryInterface(iid, &answer)) && answer) {
    (*products)->Add(0, static_cast<QELBaseUnknown*>(answer));
    static_cast<QELBaseUnknown*>(answer)->Release();
  }
  return S_OK;
}

void QELDrwConnector::SetAssociativity(const QELAnnAssociativity& record) {
  QELSpecObject* feature = Feature();
  if (!feature) return;
  // The write order must match the positions GetAssociativity reads: five integers at 1 to 5, then
  // four reals at 1 to 4.
  QELISpecAttrKey_var ints = ListKey(feature, "AssocData1Int", "IntAtt", QELAttrKind::Integer);
  for (int value : {record.ElementSelector, record.Extremity, record.CellFlag,
                    record.CircleSelector, record.PointKind})
    feature->SetInteger(ints, value, 0);
  QELISpecAttrKey_var reals = ListKey(feature, "AssocData1Double", "DoubleAtt", QELAttrKind::Real);
  for (double value : {record.Real1, record.Real2, record.Real3, record.CurveParameter})
    feature->SetDouble(reals, value, 0);
}

HRESULT QELDrwConnector::GetAssociativity(QELAnnAssociativity& record) {
  QELSpecObject* feature = Feature();
  if (!feature) return E_FAIL;
  QELISpecAttrKey_var ints = KeyOf(feature, "AssocData1Int", "IntAtt");
  // A shorter list leaves those record fields as the caller set them.
  if (ints && feature->GetListSize(ints) >= 5) {
    int* fields[] = {&record.ElementSelector, &record.Extremity, &record.CellFlag,
                     &record.CircleSelector, &record.PointKind};
    for (int i = 0; i < 5; ++i) *fields[i] = feature->GetInteger(ints, i + 1);
  }
  QELISpecAttrKey_var reals = KeyOf(feature, "AssocData1Double", "DoubleAtt");
  if (reals && feature->GetListSize(reals) >= 4) {
    double* fields[] = {&record.Real1, &record.Real2, &record.Real3, &record.CurveParameter};
    for (int i = 0; i < 4; ++i) *fields[i] = feature->GetDouble(reals, i + 1);
  }
  return S_OK;
}

HRESULT QELDrwConnector::GetContextKind(QELUnicodeString& kind) {
  kind = QELUnicodeString("context");
  QELSpecObject* view =
      QELDrwOperatorSupport::Feature(QELDrwOperatorSupport::GetObject(GetImpl(), "View"));
  // Without a view feature the kind stays "context" and the call fails.
  if (!view) return E_FAIL;
  if (Key(view, "UnfoldedView")) kind = QELUnicodeString("Unfolded");
  return S_OK;
}

HRESULT QELDrwConnector::GetAssemblyTransformation(QELMathTransformation*& transformation) {
  // No transformation is given; callers get null with success.
  transformation = nullptr;
  return S_OK;
}
