/*
 * Links a drafting view, or any linkable object, to the 3D document behind it and answers
 * questions about that content: its kind (part, product, Elder model or unknown), its bodies or
 * solids, its products and their positions, its bounding box, its time stamp, and a 3D
 * representation for display. Construction runs Link, which fixes the kind and root container that
 * every later query branches on. Most results are computed on first request and kept in member
 * lists and boxes, so later calls return the same data. Product content is built by creating one
 * nested analyzer per represented product and placing its result by that product's position.
 */
#include "QELDrw3DLinkAnalizer.h"

#include <chrono>
#include <ctime>

#include "QEL3DViewpoint.h"
#include "QELCell.h"
#include "QELDocument.h"
#include "QELDrwModelServices.h"
#include "QELElderModelDocument.h"
#include "QELEnv.h"
#include "QELIAsmGraphicProperties.h"
#include "QELIMovable.h"
#include "QELIProductInSession.h"
#include "QELIPrtContainer.h"
#include "QELIPrtPart.h"
#include "QELTrace.h"

namespace {

// Created on first use and kept for the program's life; it carries the link error messages.
QELTrace& LinkTrace() {
  static QELTrace trace("DRWBREP", "[DRWBREP] ", "STDERR", 1024);
  return trace;
}

// A separate trace for the timing report of the part scan.
QELTrace& PerfTrace() {
  static QELTrace trace("GEN_DRW_PERF", "", "STDERR", 1024);
  return trace;
}

// The prefix put before every link error message.
const char* const LinkText =
    "QELDrw3DLinkAnalizer::QELDrw3DLinkAnalizer(QELIView_var iView) -----> ";

// Null when the handle is empty or its implementation is not topology.
QELTopObject* TopologyOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELTopObject*>(object->GetImpl()) : nullptr;
}

// Bodies that a view can draw: of dimension 2 or 3 (wires and points are left out).
bool IsAcceptedBody(const QELBaseUnknown_var& object) {
  auto* body = object ? dynamic_cast<QELBody*>(object->GetImpl()) : nullptr;
  return body && body->GetDimension() > 1;
}

}  // namespace

// The view's document is the object to link; an empty view leaves it empty, and Link then only
// traces the failure.
QELDrw3DLinkAnalizer::QELDrw3DLinkAnalizer(const QELIView_var& view)
    : _view(view), _linkable(view ? view->GetDoc() : QELILinkableObject_var()) {
  Link();
}

// Links directly to a linkable object; GetRepresentationAnalizer uses this for product
// representations.
QELDrw3DLinkAnalizer::QELDrw3DLinkAnalizer(const QELILinkableObject_var& linkable)
    : _linkable(linkable) {
  Link();
}

// Detaches and frees the display representation, if one was built.
QELDrw3DLinkAnalizer::~QELDrw3DLinkAnalizer() { ReleaseVisu(); }

// Zero-based; an index outside 0 to count minus one gives null instead of an element.
const QELDrw3DBagRep* QELDrw3DBagRep::GetChild(int index) const {
  return index >= 0 && index < GetChildCount() ? _children[index].get() : nullptr;
}

void QELDrw3DLinkAnalizer::Link() {
  if (!_linkable) {
    LinkTrace().TraPrint("%sImpossible de recuperer le lien 3D", LinkText);
    return;
  }
  _document = _linkable->GetDocument();
  if (!_document) return;
  // QELPart is tested first, so a document that is both kinds is treated as a part.
  if (_document->IsAKindOf("QELProduct") || _document->IsAKindOf("QELPart")) {
    _kind = _document->IsAKindOf("QELPart") ? Part : Product;
    // The handle takes over the reference that GetRootContainer returns.
    _rootContainer = QELIContainer_var(
        static_cast<QELIContainer*>(_document->GetRootContainer("QELIContainer")), QELAdopt);
  } else if (_document->IsAKindOf(QELElderModelDocument::DocumentType)) {
    _kind = ElderModel;
    _rootContainer = QELIContainer_var(QELElderModelDocument::GetModelContainer(_document));
  } else {
    LinkTrace().TraPrint("%sLa vue pointe sur un Document de type inconnu : %s", LinkText,
                         _document->GetType().ToUTF8().c_str());
    // Clearing the document makes GetPrtPart and the part queries find nothing.
    _document = nullptr;
  }
  // Only products get a product list; parts and models leave _products null.
  if (_kind == Product) LinkProducts();
}

void QELDrw3DLinkAnalizer::LinkProducts() {
  // When the linked object is not a product or gives no child list, it stands alone as its own
  // single product.
  _products = std::make_unique<QELListValQELBaseUnknown_var>();
  QELIProduct_var product(_linkable);
  QELListValQELBaseUnknown_var* children = product ? product->GetChildren("QELIProduct") : nullptr;
  if (!children) {
    _products->Append(QELBaseUnknown_var(_linkable));
    return;
  }
  if (children->Size() > 0) _terminal = 0;
  // Children that do not answer QELISpecObject are dropped.
  for (const QELBaseUnknown_var& child : *children)
    if (QELISpecObject_var(child)) _products->Append(child);
  // The list returned by GetChildren is owned here and freed after its items are copied.
  delete children;
}

QELIProduct_var QELDrw3DLinkAnalizer::GetRootProduct() const {
  return _kind == Product ? QELIProduct_var(_linkable) : QELIProduct_var();
}

QELListValQELBaseUnknown_var QELDrw3DLinkAnalizer::GetAllProduct() const {
  // A copy; empty for non-products because _products is then null.
  return _products ? *_products : QELListValQELBaseUnknown_var();
}

namespace {

// Empty when the product has no session interface or the call fails, which the callers read as
// having no representation.
QELILinkableObject_var RepresentationOf(const QELBaseUnknown_var& product) {
  QELIProductInSession_var session(product);
  QELILinkableObject_var shown;
  if (!session || FAILED(session->GetShowRepresentation(shown))) return QELILinkableObject_var();
  return shown;
}

// Only a show mode read successfully as 0 hides a product; without the graphic interface, or on
// failure, it counts as shown.
bool IsShown(const QELBaseUnknown_var& product) {
  QELIAsmGraphicProperties_var graphics(product);
  int shown = 1;
  return !graphics || FAILED(graphics->GetShowMode(shown)) || shown != 0;
}

}  // namespace

// The represented products are found once and cached whatever the filter; a nonzero filter then
// drops hidden ones on every call, so show changes are seen while representation changes are not.
QELListValQELBaseUnknown_var QELDrw3DLinkAnalizer::GetAllTerminalProduct(int filter) {
  if (_kind != Product || !_products) return QELListValQELBaseUnknown_var();
  if (!_terminalProducts) {
    _terminalProducts = std::make_unique<QELListValQELBaseUnknown_var>();
    for (const QELBaseUnknown_var& product : *_products)
      if (RepresentationOf(product)) _terminalProducts->Append(product);
  }
  if (!filter) return *_terminalProducts;
  QELListValQELBaseUnknown_var shown;
  for (const QELBaseUnknown_var& product : *_terminalProducts)
    if (IsShown(product)) shown.Append(product);
  return shown;
}

// Only checks its argument and the link: mode 0 or 1 gives S_OK on a linked product and E_FAIL
// otherwise; nothing is changed.
HRESULT QELDrw3DLinkAnalizer::ChangeProductMode(int mode) {
  if (mode != 0 && mode != 1) return E_INVALIDARG;
  return _kind == Product && QELIProduct_var(_linkable) ? S_OK : E_FAIL;
}

std::unique_ptr<QELDrw3DLinkAnalizer> QELDrw3DLinkAnalizer::GetRepresentationAnalizer(
    const QELIProduct_var& product) const {
  // The caller owns the new analyzer, which runs Link on the representation at once.
  if (_kind != Product || !product) return nullptr;
  QELILinkableObject_var representation = RepresentationOf(QELBaseUnknown_var(product));
  return representation ? std::make_unique<QELDrw3DLinkAnalizer>(representation) : nullptr;
}

namespace {

// The product's position in the reference's space; the identity when the reference is
// no ancestor of the product.
std::unique_ptr<QELMathTransformation> PositionIn(const QELIProduct_var& product,
                                                  const QELIMovable_var& reference) {
  // Starts as a default transformation and is overwritten only when GetPosition succeeds.
  auto position = std::make_unique<QELMathTransformation>();
  QELIMovable_var movable(product);
  QELMathTransformation relative;
  if (movable && reference && SUCCEEDED(movable->GetPosition(relative, reference, 1)))
    *position = relative;
  return position;
}

// The topmost product above this one (the product itself when it has no product
// father).
QELIProduct_var RootOf(const QELIProduct_var& product) {
  QELIProduct_var root = product;
  for (QELISpecObject_var feature(root); feature;) {
    // The father handle takes over the returned reference; the walk stops at the first father that
    // is not a product.
    QELISpecObject_var father(feature->GetFather(), QELAdopt);
    if (!QELIProduct_var(father)) break;
    root = QELIProduct_var(father);
    feature = father;
  }
  return root;
}

}  // namespace

std::unique_ptr<QELMathTransformation> QELDrw3DLinkAnalizer::GetRelativePosition(
    const QELIProduct_var& product) const {
  if (_kind != Product || !product) return std::make_unique<QELMathTransformation>();
  // Relative to the linked product; any other kind, or an empty product, gets a default
  // transformation.
  return PositionIn(product, QELIMovable_var(_linkable));
}

std::unique_ptr<QELMathTransformation> QELDrw3DLinkAnalizer::GetAbsolutePosition(
    const QELIProduct_var& product) const {
  if (_kind != Product || !product) return std::make_unique<QELMathTransformation>();
  // Relative to the topmost product above it, whatever product this analyzer links.
  return PositionIn(product, QELIMovable_var(RootOf(product)));
}

// The boxes of the terminal products' representations, each moved by the product's
// position; every product with a representation counts, whatever the filter.
QELMathBox QELDrw3DLinkAnalizer::ProductBox(int filter) {
  // Fills the terminal-product cache on first use; its content does not depend on the filter.
  if (!_terminalProducts) GetAllTerminalProduct(filter);
  QELMathBox box;
  for (const QELBaseUnknown_var& product : *_terminalProducts) {
    std::unique_ptr<QELDrw3DLinkAnalizer> representation =
        GetRepresentationAnalizer(QELIProduct_var(product));
    if (!representation) continue;
    // The nested analyzer shares this one's context name.
    representation->SetContext(_context.CastToCharPtr());
    QELMathBox sub = representation->Get3DEncumbrancy(filter);
    if (sub.IsEmpty()) continue;
    std::unique_ptr<QELMathTransformation> position = GetRelativePosition(QELIProduct_var(product));
    const QELMathPoint& low = sub.GetLow();
    const QELMathPoint& high = sub.GetHigh();
    // All eight corners are moved because a rotation can carry any corner outward; bit 0 picks X,
    // bit 1 Y and bit 2 Z from high or low, so corner 5 (binary 101) is (high X, low Y, high Z).
    for (int corner = 0; corner < 8; ++corner)
      box.AddInside(*position * QELMathPoint(corner & 1 ? high.GetX() : low.GetX(),
                                             corner & 2 ? high.GetY() : low.GetY(),
                                             corner & 4 ? high.GetZ() : low.GetZ()));
  }
  return box;
}

// A null name clears the context.
void QELDrw3DLinkAnalizer::SetContext(const char* name) { _context = name ? name : ""; }

// Only parts have one; it is read from the root QELIPrtContainer, whose reference the handle takes
// over.
QELISpecObject_var QELDrw3DLinkAnalizer::GetPrtPart() const {
  if (_kind != Part || !_document) return QELISpecObject_var();
  QELIPrtContainer_var container(
      static_cast<QELIPrtContainer*>(_document->GetRootContainer("QELIPrtContainer")), QELAdopt);
  return container ? container->GetPart() : QELISpecObject_var();
}

// The part feature is the tool that owns the part's bodies.
void QELDrw3DLinkAnalizer::ComputeToolsAndBodies() {
  // Wall and processor time are both taken so the trace can report each.
  auto wall = std::chrono::steady_clock::now();
  std::clock_t cpu = std::clock();
  _toolsAndBodies = std::make_unique<QELListValQELBaseUnknown_var>();
  QELISpecObject_var part = GetPrtPart();
  QELIPrtPart_var bodies(part);
  // Without a part answering QELIPrtPart the list stays empty and is still kept as computed.
  if (bodies) {
    // The part itself leads the list, ahead of its accepted bodies.
    _toolsAndBodies->Append(part);
    QELListValQELBaseUnknown_var results;
    bodies->GetBodies(results);
    for (const QELBaseUnknown_var& body : results)
      if (IsAcceptedBody(body)) _toolsAndBodies->Append(body);
  }
  // Processor ticks scaled to milliseconds: with CLOCKS_PER_SEC of 1000000, 2500000 ticks give
  // 2500.
  long cpuMs = static_cast<long>((std::clock() - cpu) * 1000 / CLOCKS_PER_SEC);
  long wallMs = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - wall)
          .count());
  PerfTrace().TraPrint(
      "GEN_DRW_PERF : QELDrw3DLinkAnalizer::ComputeToolsAndBodies : Temps scanne de la part : "
      "cpu=%ld ell=%ld",
      cpuMs, wallMs);
}

HRESULT QELDrw3DLinkAnalizer::GetListOfToolsAndBodies(QELListValQELBaseUnknown_var& list) {
  // Scanned once; later calls copy the cached list, and the result is always S_OK.
  if (!_toolsAndBodies) ComputeToolsAndBodies();
  list = *_toolsAndBodies;
  return S_OK;
}

void QELDrw3DLinkAnalizer::FillModelCaches() {
  // Read with flag 1, the same flag GetSolidAndFr uses for a nonzero filter.
  _solidsAndFr = std::make_unique<QELListValQELBaseUnknown_var>(
      GetSolidAndFrFromModelContainer(GetMasterContainerFromModel(_rootContainer), 1));
  _frCache = std::make_unique<QELListValQELBaseUnknown_var>();
  _solidCache = std::make_unique<QELListValQELBaseUnknown_var>();
  // The list holds solid and Fr pairs from position 1: with 5 items, k runs over 1 and 2, taking
  // solids 1 and 3 and Fr 2 and 4, and the unpaired item 5 is left out.
  for (int k = 1; 2 * k <= _solidsAndFr->Size(); ++k) {
    _frCache->Append((*_solidsAndFr)[2 * k]);
    _solidCache->Append((*_solidsAndFr)[2 * k - 1]);
  }
}

QELListValQELBaseUnknown_var QELDrw3DLinkAnalizer::GetSolidAndFr(int filter) {
  if (_kind != ElderModel) return QELListValQELBaseUnknown_var();
  // Filter 0 reads the model afresh with flag 0 and caches nothing; other filters share the cache
  // built by FillModelCaches.
  if (!filter)
    return GetSolidAndFrFromModelContainer(GetMasterContainerFromModel(_rootContainer), 0);
  if (!_solidsAndFr) FillModelCaches();
  return *_solidsAndFr;
}

namespace {
// Items first, first + 2, ... of a pair list.
QELListValQELBaseUnknown_var EveryOther(const QELListValQELBaseUnknown_var& pairs, int first) {
  QELListValQELBaseUnknown_var items;
  // With 5 items, first 1 gives items 1, 3 and 5 and first 2 gives 2 and 4; unlike the cache, a
  // trailing unpaired item is kept.
  for (int i = first; i <= pairs.Size(); i += 2) items.Append(pairs[i]);
  return items;
}
}  // namespace

QELListValQELBaseUnknown_var QELDrw3DLinkAnalizer::GetFr(int filter) {
  if (_kind != ElderModel) return QELListValQELBaseUnknown_var();
  if (!filter) return EveryOther(GetSolidAndFr(0), 2);
  if (!_frCache) FillModelCaches();
  return *_frCache;
}

QELListValQELBaseUnknown_var QELDrw3DLinkAnalizer::GetSolid(int filter) {
  if (_kind != ElderModel) return QELListValQELBaseUnknown_var();
  if (!filter) return EveryOther(GetSolidAndFr(0), 1);
  if (!_solidCache) FillModelCaches();
  return *_solidCache;
}

namespace {
void UniteBoxes(const QELListValQELBaseUnknown_var& objects, QELMathBox& box) {
  for (const QELBaseUnknown_var& object : objects) {
    QELTopObject* topology = TopologyOf(object);
    QELMathBox one;
    // Objects without topology, with a failing call or with an empty box widen nothing.
    if (topology && SUCCEEDED(topology->GetBoundingBox(one)) && !one.IsEmpty()) box.AddInside(one);
  }
}
}  // namespace

QELMathBox QELDrw3DLinkAnalizer::Get3DEncumbrancy(int filter) {
  // The first non-empty box is kept for every later call whatever the filter; an empty result is
  // recomputed each time.
  if (_box) return *_box;
  QELMathBox box;
  if (_kind == Part) {
    QELListValQELBaseUnknown_var toolsAndBodies;
    GetListOfToolsAndBodies(toolsAndBodies);
    UniteBoxes(toolsAndBodies, box);
  } else if (_kind == ElderModel) {
    // The filter 0 reads the model afresh; every caller in the drafting code passes 1.
    UniteBoxes(GetFr(filter), box);
  } else if (_kind == Product) {
    box = ProductBox(filter);
  }
  if (!box.IsEmpty()) _box = std::make_unique<QELMathBox>(box);
  return box;
}

int QELDrw3DLinkAnalizer::Get3DTimeStamp(long& stamp) {
  // Zeroed first so the stamp is 0 on every return except the part's; 3 marks an unknown document
  // and -1 a missing part.
  stamp = 0;
  if (_kind == Other) return 3;
  if (_kind != Part) return -1;  // model and product stamps are read by the view's link check
  QELISpecObject_var part = GetPrtPart();
  if (!part) return -1;
  stamp = part->GetStamp();
  return 0;
}

namespace {
// Keeps only bodies of dimension 2 or 3, so the part feature at the head of the tool list is
// dropped unless it is itself such a body.
void AddAcceptedBodies(const QELListValQELBaseUnknown_var& objects, QELDrw3DBagRep& rep) {
  for (const QELBaseUnknown_var& object : objects)
    if (IsAcceptedBody(object)) rep.AddBody(object);
}
}  // namespace

// A part's bodies, or an Elder model's solids (filter 0 scans the model afresh).
std::unique_ptr<QELDrw3DBagRep> QELDrw3DLinkAnalizer::BodiesRep(int filter) {
  auto rep = std::make_unique<QELDrw3DBagRep>();
  if (_kind == ElderModel) {
    // Empty solid handles are skipped.
    for (const QELBaseUnknown_var& solid : GetSolid(filter))
      if (solid) rep->AddBody(solid);
  } else if (_kind == Part) {
    QELListValQELBaseUnknown_var toolsAndBodies;
    GetListOfToolsAndBodies(toolsAndBodies);
    AddAcceptedBodies(toolsAndBodies, *rep);
  }
  return rep;
}

// One child per terminal product, holding what its representation shows, placed at the
// product's position relative to the linked product.
std::unique_ptr<QELDrw3DBagRep> QELDrw3DLinkAnalizer::ProductRep(int filter) {
  auto rep = std::make_unique<QELDrw3DBagRep>();
  for (const QELBaseUnknown_var& product : GetAllTerminalProduct(filter)) {
    std::unique_ptr<QELDrw3DLinkAnalizer> representation =
        GetRepresentationAnalizer(QELIProduct_var(product));
    if (!representation) continue;
    representation->SetContext(_context.CastToCharPtr());
    // A represented product is expanded recursively; a part or model gives its bodies.
    std::unique_ptr<QELDrw3DBagRep> child = representation->_kind == Product
                                                ? representation->ProductRep(filter)
                                                : representation->BodiesRep(filter);
    // Each child carries its product's position, so nested levels compose their transformations.
    child->SetMatrix(*GetRelativePosition(QELIProduct_var(product)));
    rep->AddChild(std::move(child));
  }
  return rep;
}

QELDrw3DBagRep* QELDrw3DLinkAnalizer::GetVisu(int filter) {
  if (_kind == Other) return nullptr;
  // Built once; the filter only counts on the first call.
  if (_visu) return _visu.get();
  _visu = _kind == Product ? ProductRep(filter) : BodiesRep(filter);
  // The viewpoint is created on first use and holds the representation for display.
  if (!_viewpoint) _viewpoint = std::make_unique<QEL3DViewpoint>();
  _viewpoint->AddRep(_visu.get());
  return _visu.get();
}

HRESULT QELDrw3DLinkAnalizer::ReleaseVisu() {
  // E_FAIL when nothing was built.
  if (!_visu) return E_FAIL;
  // The representation leaves the viewpoint before it is freed, so the viewpoint never keeps a
  // pointer to freed memory.
  _viewpoint->RemoveRep(_visu.get());
  _visu.reset();
  _viewpoint.reset();
  return S_OK;
}
