/*
 * Builds connector features that tie a drawing element to what it shows. One overload records a
 * selection path on a new connector. Each feature of the path goes into the _LinkStack list, and
 * each other item is named through the item after it, as a protocol string and a name string. The
 * other overload ties the connector to a geometry cell through attributes, and also to a product,
 * view and section sketch when these are given. Both make the connector with NewConnector in the
 * given container and return empty when it cannot be made.
 */
#include "QELDrwConnectorFactory.h"

#include <memory>

#include "QELDrwEnv.h"
#include "QELDrwFactTrace.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwInstanciate.h"
#include "QELIDrwSubscriber.h"
#include "QELIPathObject.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELITechnoLink.h"
#include "QELIUnknownList.h"
#include "QELTopologyHandles.h"
#include "QELTrace.h"

namespace {

QELISpecObject_var NewConnector(const QELIContainer_var& container) {
  // No container means no connector; both overloads turn this empty result into an empty return.
  if (!container) return {};
  return QELDrwInstanciate::Instanciate(DfDrwConnector, nullptr, QELUnicodeString(), container);
}

// Adds the attribute to the connector alone and gives its key.
QELISpecAttrKey_var AddKey(const QELISpecAttrAccess_var& access, const char* name, QELAttrKind kind,
                           QELAttrKind element = QELAttrKind::None) {
  return QELISpecAttrKey_var(access->AddAttribute(name, kind, element), QELAdopt);
}

// The attribute is added even when value is empty, but it is only set when both key and value
// exist.
void SetFeature(const QELISpecAttrAccess_var& access, const char* name,
                const QELISpecObject_var& value) {
  QELISpecAttrKey_var key = AddKey(access, name, QELAttrKind::SpecObject);
  if (key && value) access->SetSpecObject(key, value, 0);
}

// Takes over a UTF-16 buffer allocated with new[] and frees it in every case; a null buffer gives
// an empty string.
QELUnicodeString TakeString(char16_t* text) {
  QELUnicodeString string;
  if (text) string.BuildFromUTF16(text);
  delete[] text;
  return string;
}

// The owner (the next item of the path) names a sub-element that is no feature.
void NameSubElement(const QELISpecAttrAccess_var& access, QELBaseUnknown* item,
                    QELBaseUnknown* owner) {
  QELITechnoLink_var link(owner);
  // Only an owner that is a techno link can name the item; an empty owner, as after the last path
  // item, stops here.
  if (!link) return;
  char16_t* text = nullptr;
  QELUnicodeString protocol =
      SUCCEEDED(link->GetProtocol(&text)) ? TakeString(text) : QELUnicodeString();
  // Reset so that a GetName which succeeds without setting text cannot pass the already freed
  // protocol buffer to TakeString again.
  text = nullptr;
  QELUnicodeString name =
      SUCCEEDED(link->GetName(item, &text)) ? TakeString(text) : QELUnicodeString();
  // An empty protocol or name adds no attribute at all.
  if (protocol.GetLengthInChar() > 0)
    access->SetString(AddKey(access, "_LinkProt", QELAttrKind::String), protocol, 0);
  if (name.GetLengthInChar() > 0)
    access->SetString(AddKey(access, "_LinkName", QELAttrKind::String), name, 0);
}

QELBaseUnknown_var ItemAt(QELIUnknownList* list, unsigned int index, unsigned int count) {
  QELBaseUnknown* item = nullptr;
  // An index at or past count gives empty, so RecordPath may safely ask for the item after the
  // last one.
  if (index >= count || FAILED(list->Item(index, &item))) return {};
  return QELBaseUnknown_var(item, QELAdopt);
}

void RecordPath(const QELISpecAttrAccess_var& access, QELIPathObject* path) {
  // The _LinkStack key is added before the path is read, so it exists even when GetPath fails.
  QELISpecAttrKey_var stack =
      AddKey(access, "_LinkStack", QELAttrKind::List, QELAttrKind::SpecObject);
  QELIUnknownList* items = nullptr;
  if (FAILED(path->GetPath(&items)) || !items) return;
  // Holds the list so it is released when RecordPath returns.
  QELIUnknownList_var held(items, QELAdopt);
  unsigned int count = 0;
  // count starts at 0, so a Count that leaves it unset gives an empty loop.
  items->Count(&count);
  for (unsigned int i = 0; i < count; ++i) {
    QELBaseUnknown_var item = ItemAt(items, i, count);
    // For items [feature, sub-element, feature], the first and last go into _LinkStack, and the
    // middle one is named through the last.
    if (QELISpecObject_var feature = QELISpecObject_var(item))
      access->SetSpecObject(stack, feature, 0);
    else if (item)
      NameSubElement(access, item, ItemAt(items, i + 1, count));
  }
}

}  // namespace

QELIConnector_var CreateDrwConnector(const QELIContainer_var& container, QELIPathObject* path) {
  // Path connectors are made only when IsEnvSet reports DRW_PATH.
  if (!IsEnvSet("DRW_PATH") || !path) return {};
  QELISpecObject_var connector = NewConnector(container);
  if (!connector) return {};
  RecordPath(QELISpecAttrAccess_var(connector), path);
  // The connection runs only after the whole path is recorded, and only when the connector is a
  // subscriber.
  if (QELIDrwSubscriber_var subscriber = QELIDrwSubscriber_var(connector))
    subscriber->DoConnection();
  return QELIConnector_var(connector);
}

QELIConnector_var CreateDrwConnector(const QELIContainer_var& container,
                                     const QELISpecObject_var& product, const QELCell_var& cell,
                                     const QELBody_var& body, const QELISpecObject_var& sectionData,
                                     const QELIView_var& view, int mode, const QELMathPoint*) {
  DrwFactTrace().TraPrint(
      "                           QELDrwConnectorFactory >> CreateDrwConnector  "
      "-----------------------.");
  if (!cell) {
    DrwFactTrace().TraPrint(
        "                  CreateDrwConnector  => Geometrie NULL: on ne fais rien");
    return {};
  }
  // The link is the cell itself, found in the body it is shown from.
  if ((body && !cell->BelongsTo(body)) || mode != 0) return {};
  // An empty connector also gives an empty access, which covers a null container.
  QELISpecObject_var connector = NewConnector(container);
  QELISpecAttrAccess_var access(connector);
  if (!access) return {};
  // _ConnectorToGeometry and _ConnectorToProduct are looked up with GetAttrKey, whereas View and
  // SectionDataSketch are added through SetFeature.
  access->SetExternalObject(
      QELISpecAttrKey_var(access->GetAttrKey("_ConnectorToGeometry"), QELAdopt), cell, 0);
  if (product)
    access->SetSpecObject(QELISpecAttrKey_var(access->GetAttrKey("_ConnectorToProduct"), QELAdopt),
                          product, 0);
  if (view) SetFeature(access, "View", QELISpecObject_var(view));
  if (sectionData) SetFeature(access, "SectionDataSketch", sectionData);
  return QELIConnector_var(connector);
}
