// Reads the link of a view (or of any linkable object) to its 3D document: the kind
// of document, its root container, a part's tools and bodies, an Elder model's
// solids and domains, and the document's 3D box. Built on the fly by its users; what
// it computes once stays until it is destroyed, so callers build a new one for fresh
// answers.
#pragma once

#include <memory>
#include <vector>

#include "QEL3DRep.h"
#include "QELIContainer.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELISpecObject.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathBox.h"
#include "QELMathTransformation.h"
#include "QELString.h"

class QELDocument;
class QEL3DViewpoint;

// The 3D representation of a linked document: the bodies it shows, and one child per
// product of an assembly, placed by its matrix.
class QELDrw3DBagRep : public QEL3DRep {
 public:
  void AddBody(const QELBaseUnknown_var& body) { _bodies.Append(body); }
  const QELListValQELBaseUnknown_var& GetBodies() const { return _bodies; }
  // The child is owned by the bag.
  void AddChild(std::unique_ptr<QELDrw3DBagRep> child) { _children.push_back(std::move(child)); }
  int GetChildCount() const { return static_cast<int>(_children.size()); }
  // Child index from 0; null out of range.
  const QELDrw3DBagRep* GetChild(int index) const;

 private:
  QELListValQELBaseUnknown_var _bodies;
  std::vector<std::unique_ptr<QELDrw3DBagRep>> _children;
};

class QELDrw3DLinkAnalizer {
 public:
  enum DocumentType { Part = 0, Product = 1, ElderModel = 2, Other = 3 };

  explicit QELDrw3DLinkAnalizer(const QELIView_var& view);
  explicit QELDrw3DLinkAnalizer(const QELILinkableObject_var& linkable);
  QELDrw3DLinkAnalizer(const QELDrw3DLinkAnalizer&) = delete;
  QELDrw3DLinkAnalizer& operator=(const QELDrw3DLinkAnalizer&) = delete;
  virtual ~QELDrw3DLinkAnalizer();

  // The generation context name ("Unfolded" for unfolded views); empty by default.
  void SetContext(const char* name);
  // 0 part, 1 product, 2 Elder model, 3 no usable link.
  int GetDocumentType() const { return _kind; }
  QELILinkableObject_var GetLinkable() const { return _linkable; }
  QELIContainer_var GetRootContainer() const { return _rootContainer; }
  QELDocument* GetDocument() const { return _document; }
  // The part feature of a part document; empty for other kinds.
  QELISpecObject_var GetPrtPart() const;
  // A part's tools, each followed by its bodies (solid, finite); computed once.
  HRESULT GetListOfToolsAndBodies(QELListValQELBaseUnknown_var& list);
  // An Elder model's (solid, Fr domain) pairs; filter 1 keeps shown solids only and
  // is cached, filter 0 scans again at every call.
  QELListValQELBaseUnknown_var GetSolidAndFr(int filter);
  QELListValQELBaseUnknown_var GetFr(int filter);
  QELListValQELBaseUnknown_var GetSolid(int filter);
  // The document's 3D box; empty when there is no model. The first call decides it.
  QELMathBox Get3DEncumbrancy(int filter);
  // Products. The root product: the linked product itself; empty for other kinds.
  QELIProduct_var GetRootProduct() const;
  // 1 unless the linked product has at least one child.
  int IsTerminal() const { return _terminal; }
  // The linked product's children (or the product itself when it has none); empty
  // for other kinds.
  QELListValQELBaseUnknown_var GetAllProduct() const;
  // Asks the linked product to work in the given mode: 0 visualisation, 1 design (its
  // representations loaded). The products of this platform always carry their
  // representations, so both modes hold at once: 0 for a product link, E_FAIL for
  // any other link, E_INVALIDARG for another mode.
  HRESULT ChangeProductMode(int mode);
  // The products that show a representation, in order; filter 1 keeps the shown ones.
  QELListValQELBaseUnknown_var GetAllTerminalProduct(int filter);
  // The product's position relative to the linked product, owned by the caller; the
  // identity for other kinds or an empty product.
  std::unique_ptr<QELMathTransformation> GetRelativePosition(const QELIProduct_var& product) const;
  // The product's position in the space of its root product, owned by the caller; the
  // identity for other kinds, an empty product or a product of another tree.
  std::unique_ptr<QELMathTransformation> GetAbsolutePosition(const QELIProduct_var& product) const;
  // The 3D representation of the linked document, owned by the analyser and kept until
  // ReleaseVisu (or its end): a part's bodies, an Elder model's solids, or one child
  // per terminal product of an assembly at its relative position. Filter 1 keeps what
  // is shown. Null without a usable link. Shown in the analyser's viewpoint.
  QELDrw3DBagRep* GetVisu(int filter);
  // The viewpoint showing the representation; null when none is built.
  const QEL3DViewpoint* GetViewpoint() const { return _viewpoint.get(); }
  // Drops the representation so that the next GetVisu builds a fresh one: 0, or E_FAIL
  // when none was built.
  HRESULT ReleaseVisu();
  // A new analyser of the product's representation (a part document or an Elder model)
  // for the caller; null for a product without representation or a link that is no
  // product.
  std::unique_ptr<QELDrw3DLinkAnalizer> GetRepresentationAnalizer(
      const QELIProduct_var& product) const;
  // The update stamp of a part document's part feature: 0 on success; 3 without
  // link, -1 for a part without part feature and for models and products, whose
  // stamps the view's link check reads itself (the stamp then 0).
  int Get3DTimeStamp(long& stamp);

 private:
  void Link();
  void ComputeToolsAndBodies();
  void FillModelCaches();
  QELMathBox PartBox();
  void LinkProducts();
  QELMathBox ProductBox(int filter);
  std::unique_ptr<QELDrw3DBagRep> BodiesRep(int filter);
  std::unique_ptr<QELDrw3DBagRep> ProductRep(int filter);

  QELIView_var _view;
  QELILinkableObject_var _linkable;
  QELIContainer_var _rootContainer;
  QELDocument* _document = nullptr;
  int _kind = Other;
  QELString _context;
  std::unique_ptr<QELListValQELBaseUnknown_var> _solidsAndFr;
  std::unique_ptr<QELListValQELBaseUnknown_var> _frCache;
  std::unique_ptr<QELListValQELBaseUnknown_var> _solidCache;
  std::unique_ptr<QELListValQELBaseUnknown_var> _toolsAndBodies;
  std::unique_ptr<QELMathBox> _box;
  int _terminal = 1;
  std::unique_ptr<QELListValQELBaseUnknown_var> _products;
  std::unique_ptr<QELListValQELBaseUnknown_var> _terminalProducts;
  std::unique_ptr<QEL3DViewpoint> _viewpoint;
  std::unique_ptr<QELDrw3DBagRep> _visu;
};
