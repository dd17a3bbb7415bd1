// One user change of a generated item, kept across rebuilds of its view: the 3D faces
// the item came from (through connectors, or links to Elder faces), whether the user
// deleted it, and the item's graphic properties (its QELIProperty set, kept in the
// feature so that it is saved with the drawing). The mapping table finds the new items
// made from the same faces after each rebuild.
#pragma once

#include <vector>

#include "QELIProduct.h"
#include "QELListPtr.h"
#include "QELRawColl.h"
#include "QELSpecObjectExt.h"
#include "QELTopologyHandles.h"

class QELFace;

class QELGenItemMappingElt : public QELSpecObjectExt {
  QEL_DECLARE_CLASS
 public:
  // The element extension of a "GenItemMappingElt" feature; null for anything else.
  static QELGenItemMappingElt* Of(QELBaseUnknown* feature);

  void SetInstance(const QELIProduct_var& product, const QELBody_var& body);
  QELIProduct_var GetInstanceProduct();
  QELRawCollint GetLinkFaceCounts();
  void SetDeletedByUser(int deleted);
  // S_OK when the user deleted the item, E_FAIL when not.
  HRESULT IsDeletedByUser();
  void SetLinks(QELListPtr<QELFace> faces);
  QELListPtr<QELFace> GetFaces();
  // Updates the connectors and reads their faces again: 1, or -1 when none is left.
  int RefreshFaces();
  void SetLinkToProduct(const QELIProduct_var& product);
  QELIProduct_var GetLinkToProduct();

  // The element's layout: 1 for elements written before their graphic properties were
  // saved with the drawing (a read one has none), 2 since.
  int GetRecordVersion();
  // QELIProperty, on the names and values kept in the feature.
  HRESULT define_property(const QELUnicodeString& name, const QELUnicodeString& value) override;
  HRESULT get_property_value(const QELUnicodeString& name, QELUnicodeString& value) override;
  HRESULT get_all_properties(QELListValQELUnicodeString& names) override;

 private:
  void LinkThroughConnectors(const QELListPtr<QELFace>& faces);
  // Appends the faces of connector i not yet held (all of them when unique is false);
  // answers how many were appended.
  int AppendConnectorFaces(const QELISpecObject_var& connector, bool unique);
  void TakeConnectorProduct(const QELISpecObject_var& connector);
  void AppendFace(QELFace* face) { _faces.emplace_back(face); }
  bool HoldsFace(const QELFace* face) const;
  // Position (from 1) of the property among the stored names; 0 when it has none.
  int PropertyPosition(const QELUnicodeString& name);

  int _deleted = 3;  // 3: not read yet
  std::vector<QELFace_var> _faces;
  QELIProduct_var _productLink;
  QELIProduct_var _instanceProduct;
  QELBody_var _instanceBody;
  QELRawCollint _faceCounts;
};
