// One user change of a generated item, kept across rebuilds of its view: the 3D faces
// the item came from (through connectors, or links to Elder faces), whether the user
// deleted it, and the item's graphic properties (the feature's property set). The
// mapping table finds the new items made from the same faces after each rebuild.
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

 private:
  void LinkThroughConnectors(const QELListPtr<QELFace>& faces);
  // Appends the faces of connector i not yet held (all of them when unique is false);
  // answers how many were appended.
  int AppendConnectorFaces(const QELISpecObject_var& connector, bool unique);
  void TakeConnectorProduct(const QELISpecObject_var& connector);
  void AppendFace(QELFace* face) { _faces.emplace_back(face); }
  bool HoldsFace(const QELFace* face) const;

  int _deleted = 3;  // 3: not read yet
  std::vector<QELFace_var> _faces;
  QELIProduct_var _productLink;
  QELIProduct_var _instanceProduct;
  QELBody_var _instanceBody;
  QELRawCollint _faceCounts;
};
