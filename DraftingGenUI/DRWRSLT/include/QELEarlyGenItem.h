// A generated item: the light-weight feature holding one edge of a generative view,
// its curve in the view plane and the 3D faces, body and product it was projected
// from. What must survive a save lives at fixed positions of its "EarlyGenItem"
// block; the objects themselves are cached and found again from there after a read.
#pragma once

#include <vector>

#include "QELEarlySpecAttr.h"
#include "QELIProduct.h"
#include "QELListPtr.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox2D.h"
#include "QELPCurve_var.h"
#include "QELTopologyHandles.h"

class QELDocument;
class QELEdge;
class QELFace;
class QELGeoFactory;
class QELGeometry;
class QELMathTransformation;

class QELEarlyGenItem : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // An item of the container, with its generation-data block (the element factory's).
  explicit QELEarlyGenItem(QELEarlyFeatContainer* container);
  // An item without container nor block, as the document reader makes one before
  // giving it its saved block.
  QELEarlyGenItem();
  ~QELEarlyGenItem() override;

  // The light-weight feature.
  int GetSizeInBytes() override;
  QELEarlySpecAttr* Copy(int copyMode) override;
  int IsVolatil() override { return 0; }
  QELEarlySpecDescription* GetDescription() override;
  using QELEarlySpecAttr::remove;
  // LifeCycleObject: lets the curve go from the platform naming, then removes the
  // item; a second call does nothing.
  void remove(int mode) override;

  // QELIAlias: "GeneratedItem" until an alias is set.
  HRESULT SetAlias(const QELUnicodeString& alias);
  QELUnicodeString GetAlias();

  // QELIDrawItem / QELIDrawEdge.
  HRESULT SetEdgeType(const char* type);
  HRESULT SetProvFaces(QELListPtr<QELFace> faces);
  HRESULT SetProvEdges(QELListPtr<QELEdge> edges);
  HRESULT SetProduct(QELIProduct_var product);
  HRESULT SetBody(QELBody_var body);
  HRESULT SetSectionData(QELISpecObject_var sectionData);
  HRESULT SetGeom(QELPCurve_var curve);
  int SetMarked();
  HRESULT SetTransfo(QELISpecObject_var transfo);
  QELPCurve* GetGeom();
  char GetEdgeType();
  QELListPtr<QELFace> GetProvFaces();
  QELListPtr<QELEdge>* GetProvEdges() { return nullptr; }
  QELIProduct_var GetProduct();
  QELBody_var GetBody();
  QELISpecObject_var GetSectionData();
  QELMathBox2D GetBox2D();
  int GetCurveType();
  int IsMarked();
  virtual HRESULT InitProvFaces(QELGeoFactory* factory);
  virtual HRESULT ResetProvenance();
  QELMathTransformation* GetTransfo();

  // QELIDrwGeometry.
  QELListValQELBaseUnknown_var GetGeometries();
  HRESULT Create2DElement(QELBaseUnknown** element, int unused);

  // QELI2DEquivalentGeometry.
  HRESULT GetEquivalentGeometry(int duplicate, QELGeometry** geometry, int* duplicated);

 private:
  QELEarlyGenItem(const QELEarlyGenItem& source, int copyMode);

  int IntegerAt(int position);
  // Where the model objects of the item are: the document linked to its view.
  QELDocument* ModelDocument();
  QELBody_var BodyIn(QELDocument* document);
  QELListPtr<QELFace> FacesIn(QELDocument* document);
  void FindLinkedFaces(int count);
  void FindTaggedFaces(QELDocument* document, int count);
  QELDocument* ProductShowDocument();
  QELIProduct_var ProductOfEntry();
  void StoreLinkedFaces(const QELListPtr<QELFace>& faces, int count);
  void StoreTaggedFaces(const QELListPtr<QELFace>& faces, int count);
  QELListPtr<QELFace> HeldFaces() const;

  // Transient: the objects given or found again, each holding a reference.
  std::vector<QELFace_var> _provFaces;
  std::vector<QELTopHandle<QELEdge>> _provEdges;
  QELPCurve_var _curve;
  QELBody_var _body;
  QELIProduct_var _product;
  // 0 not decided, 1 model objects reached through links, 2 the modeler's own topology.
  int _topologyKind = 0;
  QELUnicodeString _alias = "0";
  int _removing = 0;
};
