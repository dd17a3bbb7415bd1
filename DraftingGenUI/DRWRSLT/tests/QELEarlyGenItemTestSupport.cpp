/*
 * Builds generated items in a test view and reads or writes the values an item keeps in its
 * feature block, by position. The readers and the writer all go through
 * QELEarlySpecAttr::FromObject, so an object without such a block reads as 0 or an empty handle,
 * and StoreInteger then does nothing.
 */
#include "QELEarlyGenItemTestSupport.h"

#include "QELEarlyGenItem.h"
#include "QELIDrwAccessContainer.h"

QELIDrawEdge_var NewGenItem(QELGenDrwTestView& view, bool listed) {
  QELEarlyFeatContainer container(view.Container());
  auto* item = new QELEarlyGenItem(&container);
  // The handle adopts the creation reference, so the item lives exactly as long as handles to it.
  QELIDrawEdge_var edge(QELBaseUnknown_var(item, QELAdopt));
  if (listed) view.AddToGeneratedGeometry(QELBaseUnknown_var(edge));
  return edge;
}

QELGeoFactory* DrawingGeoFactory(QELGenDrwTestView& view) {
  QELIDrwAccessContainer_var access(view.Container());
  QELGeoFactory* factory = nullptr;
  // Without the access interface, the answer stays null.
  if (access) access->GetGeometryContainer(IID_QELGeoFactory, reinterpret_cast<void**>(&factory));
  return factory;
}

int StoredInteger(const QELBaseUnknown_var& item, int position) {
  int value = 0;
  if (QELEarlySpecAttr* feature = QELEarlySpecAttr::FromObject(item))
    feature->GetInteger(value, position);
  return value;
}

QELBaseUnknown_var StoredExternal(const QELBaseUnknown_var& item, int position) {
  QELBaseUnknown_var value;
  if (QELEarlySpecAttr* feature = QELEarlySpecAttr::FromObject(item))
    feature->GetExternalObject(value, position);
  return value;
}

QELISpecObject_var StoredFeature(const QELBaseUnknown_var& item, int position) {
  QELISpecObject_var value;
  if (QELEarlySpecAttr* feature = QELEarlySpecAttr::FromObject(item))
    feature->GetSpecObject(value, position);
  return value;
}

void StoreInteger(const QELBaseUnknown_var& item, int value, int position) {
  if (QELEarlySpecAttr* feature = QELEarlySpecAttr::FromObject(item))
    feature->SetInteger(value, position);
}
