/*
 * Collects the picks of a view-creation command, checks them, and turns them into a new drawing
 * view on the active sheet. The geometric checks search the picked path for a point, line or
 * plane, refuse degenerate combinations (equal points, parallel lines, a point on a line) and
 * append the element to an ordered input list. CheckPreviewConditions then picks the 3D object to
 * link, derives a plane from the one to three stored inputs and hands both to the preview.
 * CreateViews later reads the plane and position back from the preview, adds a view through the
 * scripting interfaces, defines, scales and activates it, and names it when it is unfolded. The
 * kept first path, the journal log item, the drawing and the input list are reference-counted
 * members released in the destructor.
 */
#include "QELViewCreationDataMgr.h"

#include <cstdio>
#include <stdexcept>

#include "QELCurve.h"
#include "QELDocument.h"
#include "QELDraftingViewer.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwError.h"
#include "QELDrwPreview.h"
#include "QELDrwViewStates.h"
#include "QELExecLogEnv.h"
#include "QELFrmEditor.h"
#include "QELFrmLayout.h"
#include "QELGDAssistantTrace.h"
#include "QELGenViewDefaults.h"
#include "QELGraphAndDrwWindow.h"
#include "QELIABase.h"
#include "QELIADocument.h"
#include "QELIADrawingDocument.h"
#include "QELIADrawingSheet.h"
#include "QELIADrawingSheets.h"
#include "QELIADrawingView.h"
#include "QELIADrawingViews.h"
#include "QELIAGenerativeViewBehavior.h"
#include "QELIBaseAccess.h"
#include "QELICallTrac2.h"
#include "QELIDocRoots.h"
#include "QELIDrawing.h"
#include "QELIExecLogEnv.h"
#include "QELIMovable.h"
#include "QELIOrientation.h"
#include "QELISheet.h"
#include "QELISpecAttrKey.h"
#include "QELIUnknownListImpl.h"
#include "QELIView.h"
#include "QELIViewName.h"
#include "QELIWskParm.h"
#include "QELIWskRelationExp.h"
#include "QELMathLine.h"
#include "QELMathTransformation.h"
#include "QELPathElement.h"
#include "QELPoint.h"
#include "QELSktEditorToolbox.h"
#include "QELSpecObject.h"
#include "QELSurface.h"
#include "QELTrace.h"
#include "QELUndefinedUpdateNotice.h"

namespace {

// Only IsometricKind, WizardKind and UnfoldedKind change behaviour below; any other kind,
// FrontKind included, takes the front-view path in DefineView.
constexpr int FrontKind = 0;
constexpr int IsometricKind = 1;
constexpr int WizardKind = 2;
constexpr int UnfoldedKind = 3;
// Compared with the current view's GetViewType in FinishViewCreation.
constexpr int SheetMainViewType = 13;
// The IsViewUpToDate result for which CreateViews shows the undefined-update notice.
constexpr int UndefinedUpdateState = 5;

// The element nearest the leaf (a level's element before its brothers) that is of the
// class; no reference added.
template <class T>
T* SearchObject(QELPathElement* path, const char* className) {
  // The first match wins. Levels run from GetSize()-1 down to 0, and at each level the element
  // itself is tested before its brothers in order; a path of size 0 skips the loop and yields
  // null.
  if (!path) return nullptr;
  for (int level = path->GetSize() - 1; level >= 0; --level) {
    QELBaseUnknown* element = (*path)[level];
    if (element && element->IsAKindOf(className)) return dynamic_cast<T*>(element);
    for (int i = 0; i < path->GetBrotherSize(level); ++i) {
      QELBaseUnknown* brother = path->GetBrother(level, i);
      if (brother && brother->IsAKindOf(className)) return dynamic_cast<T*>(brother);
    }
  }
  return nullptr;
}

// Null when there is no current window or it is not a drawing window; callers test it before each
// use.
QELGraphAndDrwWindow* DrawingWindow() {
  return dynamic_cast<QELGraphAndDrwWindow*>(QELFrmLayout::GetCurrentLayout()->GetCurrentWindow());
}

// The busy cursor of the current window while an operation runs.
class BusyCursor {
 public:
  // The window is taken once, so the destructor resets the same window even if another becomes
  // current meanwhile; a null window makes both ends do nothing.
  BusyCursor() : _window(QELFrmLayout::GetCurrentLayout()->GetCurrentWindow()) {
    if (_window) _window->SetBusyCursor(1);
  }
  ~BusyCursor() {
    if (_window) _window->SetBusyCursor(0);
  }
  // Copying is deleted so the busy cursor is switched off exactly once per object.
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  QELFrmWindow* _window;
};

void Progress(QELGraphAndDrwWindow* window, int value) {
  if (window) window->SetProgressBarValue(value);
}

// ComputeDocumentInformation refuses any other document, even when the linked object came from a
// picked product or body.
bool IsModelDocument(QELDocument* document) {
  return document && (document->IsAKindOf("QELPart") || document->IsAKindOf("model") ||
                      document->IsAKindOf("QELProduct"));
}

// The first root of a part or product document; empty when it has none.
QELBaseUnknown_var FirstRoot(QELDocument* document) {
  // A document without the roots interface, a failed query and an empty list all give an empty
  // handle.
  QELIDocRoots_var roots(document);
  QELListValQELBaseUnknown_var list;
  if (!roots || FAILED(roots->GiveDocRoots(list)) || list.Size() < 1) return {};
  return list[1];
}

// Fallback wherever the inputs define no plane, and the only plane used for isometric previews.
QELMathPlane StartPlane() { return QELMathPlane(); }

// The geometric element an input handle holds, when it is of that class.
template <class T>
T* As(const QELBaseUnknown_var& element) {
  // dynamic_cast gives null both for an empty handle and for another class, so callers test the
  // result instead of the handle.
  return dynamic_cast<T*>(static_cast<QELBaseUnknown*>(element));
}

// The plane of two directions, or the start plane (traced) when they span none.
QELMathPlane PlaneOf(const QELMathDirection& u, const QELMathDirection& v) {
  // The plane is built at the origin: DefineView reads only its two directions.
  try {
    return QELMathPlane(QELMathPoint(0., 0., 0.), u, v);
  } catch (const std::domain_error&) {
    GDAssistantTrace().TraPrint("[WARNING] Colinear vectors: the default plane is kept");
    return StartPlane();
  }
}

// Tells the user that no view was made; the panel returns and the command ends.
void ShowViewNotCreated() {
  // Throw shows the panel and returns; Release then drops the reference taken by new.
  auto* error = new QELDrwError("QELDrwError.ViewNotCreated", "QELDrwError", DRW_ERROR_PANEL);
  error->Throw(__FILE__, __LINE__, nullptr);
  error->Release();
}

// Runs one scripting getter that fills a raw out pointer, stores its HRESULT in status and wraps
// the result in an adopting handle. A failed call yields an empty handle even if the getter wrote
// a pointer.
template <class Var, class Itf, class Call>
Var Taken(HRESULT& status, Call call) {
  Itf* raw = nullptr;
  status = call(&raw);
  if (FAILED(status)) raw = nullptr;
  return Var(raw, QELAdopt);
}

}  // namespace

// _drawing is set only when the UI active object answers QELIDrawing; the reference that query
// returned is kept and released in the destructor.
QELViewCreationDataMgr::QELViewCreationDataMgr() : _inputList(new QELIUnknownListImpl) {
  void* drawing = nullptr;
  if (SUCCEEDED(QELSktEditorToolbox::GetUIActiveObject(IID_QELIDrawing, &drawing)))
    _drawing = static_cast<QELIDrawing*>(drawing);
}

QELViewCreationDataMgr::~QELViewCreationDataMgr() {
  // Handed over first, so a command that ends without CreateViews still inserts its log item.
  HandJournalLogOver();
  if (_drawing) _drawing->Release();
  if (_inputList) _inputList->Release();
  // Releases the kept first pick.
  KeepPath(nullptr);
}

// The first pick is held: the pick agent lets go of its path when it is re-armed.
void QELViewCreationDataMgr::KeepPath(QELPathElement* path) {
  // AddRef before Release keeps the path alive when the same path is kept again.
  if (path) path->AddRef();
  if (_selectedPath) _selectedPath->Release();
  _selectedPath = path;
}

// The preview, document and command are stored without taking a reference, unlike the kept path.
void QELViewCreationDataMgr::SetPreview(QELDrwPreview* preview) { _preview = preview; }
void QELViewCreationDataMgr::SetSelectedPath(QELPathElement* path) { KeepPath(path); }
void QELViewCreationDataMgr::SetDocument(QELDocument* document) { _document = document; }
void QELViewCreationDataMgr::SetViewKind(int kind) { _viewKind = kind; }
void QELViewCreationDataMgr::SetCommand(QELStateCommand* command) { _command = command; }

// Only the first call takes the active log item, with its reference; later calls keep it, and the
// int argument is not read.
void QELViewCreationDataMgr::InitJournalLog(int) {
  if (_journalLog) return;
  QELIExecLogEnv_var env(QELExecLogEnv::Get(), QELAdopt);
  QELICallTrac2* item = nullptr;
  if (env && SUCCEEDED(env->QueryActiveLog2(&item))) _journalLog = item;
}

// Clearing the member makes a second call, such as the destructor's after CreateViews, do nothing.
void QELViewCreationDataMgr::HandJournalLogOver() {
  if (!_journalLog) return;
  QELIExecLogEnv_var env(QELExecLogEnv::Get(), QELAdopt);
  if (env) env->InsertLogItem(_journalLog);
  _journalLog->Release();
  _journalLog = nullptr;
}

// The selection checks.

bool QELViewCreationDataMgr::IsASubPart(QELPathElement* path) {
  // Accepts a path whose leaf answers QELIBasicTool and remembers that body together with the
  // linkable object standing for it.
  GDAssistantTrace().TraPrint("IsASubPart ...");
  QELIBasicTool_var tool(path ? path->GetLeaf() : nullptr);
  if (!tool) {
    GDAssistantTrace().TraPrint("IsASubPart ... NO");
    return false;
  }
  _tool = tool;
  // The platform links views to parts, not to single bodies: the part above the body
  // stands for it wherever a linkable object is needed.
  _toolOwner = QELILinkableObject_var(tool);
  // Walks up from the leaf's parent (level GetSize()-2) and stops at the first linkable element.
  // For root/product/part/body, level 2 (the part) is tried first; if no level is linkable,
  // _toolOwner stays empty.
  for (int level = path->GetSize() - 2; !_toolOwner && level >= 0; --level)
    _toolOwner = QELILinkableObject_var((*path)[level]);
  GDAssistantTrace().TraPrint("IsASubPart ... YES");
  return true;
}

// A remembered product takes priority over a body or the document, both in
// ComputeDocumentInformation and in ScriptingModel.
bool QELViewCreationDataMgr::IsASubProduct(QELPathElement* path) {
  GDAssistantTrace().TraPrint("IsASubProduct ...");
  QELIProduct_var product(path ? path->GetLeaf() : nullptr);
  if (!product) {
    GDAssistantTrace().TraPrint("IsASubProduct ... NO");
    return false;
  }
  _product = product;
  GDAssistantTrace().TraPrint("IsASubProduct ... YES");
  return true;
}

// A new path is kept only when none is held; with a held path the new one is ignored. With
// neither, the check fails before any preview work.
bool QELViewCreationDataMgr::IsAValidGeometry(QELPathElement* path) {
  GDAssistantTrace().TraPrint("IsAValidGeometry ...");
  if (!_selectedPath) {
    if (!path) {
      GDAssistantTrace().TraPrint("IsAValidGeometry ... NO (no path)");
      return false;
    }
    KeepPath(path);
  }
  bool ok = CheckPreviewConditions();
  GDAssistantTrace().TraPrint("IsAValidGeometry ... %s", ok ? "YES" : "NO");
  return ok;
}

// Unlike the plane checks, this one appends without rechecking the preview.
bool QELViewCreationDataMgr::IsALine(QELPathElement* path) {
  QELLine* line = SearchObject<QELLine>(path, "QELLine");
  GDAssistantTrace().TraPrint("IsALine ... %s", line ? "YES" : "NO");
  if (!line) return false;
  Append(line);
  return true;
}

bool QELViewCreationDataMgr::IsAPoint(QELPathElement* path) {
  QELPoint* point = SearchObject<QELPoint>(path, "QELPoint");
  GDAssistantTrace().TraPrint("IsAPoint ... %s", point ? "YES" : "NO");
  if (!point) return false;
  Append(point);
  return true;
}

// Needs a stored element: on an empty list Element(-1) gives an empty handle and the pick is
// refused. The equality test applies only when that last element is a point; e.g. stored (1,2,3)
// and picked (1,2,3) refuse.
bool QELViewCreationDataMgr::IsALineFrom2Points(QELPathElement* path) {
  QELPoint* point = SearchObject<QELPoint>(path, "QELPoint");
  QELBaseUnknown_var last = Element(Count() - 1);
  auto* stored = As<QELPoint>(last);
  if (!point || !last) {
    GDAssistantTrace().TraPrint("IsALineFrom2Points ... NO");
    return false;
  }
  if (stored && stored->GetMathPoint() == point->GetMathPoint()) {
    GDAssistantTrace().TraPrint("IsALineFrom2Points ... NO (identical points)");
    return false;
  }
  Append(point);
  GDAssistantTrace().TraPrint("IsALineFrom2Points ... YES");
  return true;
}

bool QELViewCreationDataMgr::IsAnAcquiredPlane(QELPathElement* path) {
  // A pick that holds no plane is not kept as the first pick: kept, it would refuse
  // every plane picked after it.
  if (!_selectedPath && SearchObject<QELPlane>(path, "QELPlane")) KeepPath(path);
  // With neither a kept nor a new path, only the preview is rechecked with the current inputs.
  QELPathElement* used = _selectedPath ? _selectedPath : path;
  if (!used) {
    bool ok = CheckPreviewConditions();
    if (!ok) GDAssistantTrace().TraPrint("IsAnAcquiredPlane ... [ERROR #2]");
    return ok;
  }
  // A kept path wins over the new pick: the plane comes from the first pick that held one.
  QELPlane* plane = SearchObject<QELPlane>(used, "QELPlane");
  if (!plane) {
    GDAssistantTrace().TraPrint("IsAnAcquiredPlane ... NO");
    return false;
  }
  Append(plane);
  bool ok = CheckPreviewConditions();
  GDAssistantTrace().TraPrint(ok ? "IsAnAcquiredPlane ... YES" : "IsAnAcquiredPlane ... [ERROR #1]");
  return ok;
}

// Two stored shapes are accepted: one line, with the point off it, or two points, with the new
// point different from both and off their line. Any other count or kind refuses.
bool QELViewCreationDataMgr::IsAPlaneFromLinePoint(QELPathElement* path) {
  QELPoint* point = SearchObject<QELPoint>(path, "QELPoint");
  if (!point) {
    GDAssistantTrace().TraPrint("IsAPlaneFromLinePoint ... NO");
    return false;
  }
  const QELMathPoint& p = point->GetMathPoint();
  const int n = Count();
  if (n == 1) {
    QELBaseUnknown_var first = Element(0);
    auto* line = As<QELLine>(first);
    if (!line) return false;
    // A point equal to its own projection lies on the line; e.g. the line through the origin along
    // x and the point (5,0,0) refuse.
    if (QELMathLine(line->GetOrigin(), line->GetDirection()).Project(p) == p) {
      GDAssistantTrace().TraPrint("[Warning] - Selected point is already on stored line");
      return false;
    }
  } else if (n == 2) {
    QELBaseUnknown_var first = Element(0), second = Element(1);
    auto* p1 = As<QELPoint>(first);
    auto* p2 = As<QELPoint>(second);
    if (!p1 || !p2) return false;
    if (p1->GetMathPoint() == p || p2->GetMathPoint() == p) {
      GDAssistantTrace().TraPrint("[Warning] - Selected point is already on stored point");
      return false;
    }
    // A third point on the line through the two makes no plane.
    if (!SpanPlane(p1->GetMathPoint(), p2->GetMathPoint(), p)) {
      GDAssistantTrace().TraPrint("[Warning] - Selected point is already on stored line");
      return false;
    }
  } else {
    return false;
  }
  Append(point);
  return AnswerWithPreview("IsAPlaneFromLinePoint");
}

// One stored line must not be parallel to the pick; two stored points must make a line that is
// Secant with it. Any other count or kind refuses.
bool QELViewCreationDataMgr::IsAPlaneFrom2Lines(QELPathElement* path) {
  QELLine* line = SearchObject<QELLine>(path, "QELLine");
  if (!line) {
    GDAssistantTrace().TraPrint("IsAPlaneFrom2Lines ... NO");
    return false;
  }
  const QELMathLine picked(line->GetOrigin(), line->GetDirection());
  const int n = Count();
  if (n == 1) {
    QELBaseUnknown_var first = Element(0);
    auto* stored = As<QELLine>(first);
    if (!stored) return false;
    if (QELMathVector(stored->GetDirection()).IsParallel(picked.GetDirection())) {
      GDAssistantTrace().TraPrint("[WARNING] Colinear vectors");
      return false;
    }
  } else if (n == 2) {
    QELBaseUnknown_var first = Element(0), second = Element(1);
    auto* p1 = As<QELPoint>(first);
    auto* p2 = As<QELPoint>(second);
    if (!p1 || !p2) return false;
    int diagnosis = QELMathLine::Parallel;
    try {
      QELMathLine(p1->GetMathPoint(), p2->GetMathPoint()).DistanceTo(picked, diagnosis);
    } catch (const std::domain_error&) {
      diagnosis = QELMathLine::Identical;  // two equal points make no line
    }
    // Only Secant is accepted: parallel, identical or (through the catch) undefined lines all
    // refuse.
    if (diagnosis != QELMathLine::Secant) {
      GDAssistantTrace().TraPrint("[Warning] Colinear or identical lines");
      return false;
    }
  } else {
    return false;
  }
  Append(line);
  return AnswerWithPreview("IsAPlaneFrom2Lines");
}

bool QELViewCreationDataMgr::IsAPlaneFromPointLine(QELPathElement* path) {
  QELLine* line = SearchObject<QELLine>(path, "QELLine");
  // The stored point must be the last input; on an empty list Element(-1) is empty and the pick is
  // refused.
  QELBaseUnknown_var last = Element(Count() - 1);
  auto* point = As<QELPoint>(last);
  if (!line || !point) {
    GDAssistantTrace().TraPrint("IsAPlaneFromPointLine ... NO");
    return false;
  }
  const QELMathPoint& p = point->GetMathPoint();
  if (QELMathLine(line->GetOrigin(), line->GetDirection()).Project(p) == p) {
    GDAssistantTrace().TraPrint("[WARNING] : Selected point is already on the line");
    return false;
  }
  Append(line);
  return AnswerWithPreview("IsAPlaneFromPointLine");
}

// Shared tail of the plane checks: the preview check decides the answer, traced under the check's
// name.
bool QELViewCreationDataMgr::AnswerWithPreview(const char* check) {
  bool ok = CheckPreviewConditions();
  GDAssistantTrace().TraPrint("%s ... %s", check, ok ? "YES" : "NO");
  return ok;
}

// Three points span a plane only when p3 is off line p1p2 and the plane constructor accepts them.
// A throw, such as for two equal points, means no plane.
bool QELViewCreationDataMgr::SpanPlane(const QELMathPoint& p1, const QELMathPoint& p2,
                                       const QELMathPoint& p3) {
  try {
    if (QELMathLine(p1, p2).Project(p3) == p3) return false;
    QELMathPlane(p1, p2, p3);
    return true;
  } catch (const std::domain_error&) {
    return false;
  }
}

// The input list.

int QELViewCreationDataMgr::Count() const {
  unsigned int count = 0;
  // A failed Count leaves count at 0, so the list then reads as empty.
  _inputList->Count(&count);
  return static_cast<int>(count);
}

QELBaseUnknown_var QELViewCreationDataMgr::Element(int index) const {
  QELBaseUnknown* item = nullptr;
  // Negative indices and failed lookups give an empty handle; Element(Count()-1) on an empty list
  // relies on this.
  if (index < 0 || FAILED(_inputList->Item(static_cast<unsigned int>(index), &item))) return {};
  return QELBaseUnknown_var(item, QELAdopt);
}

void QELViewCreationDataMgr::Append(QELBaseUnknown* element) {
  // Adding at index Count() appends, so inputs stay in pick order; the plane builders read the
  // oldest first.
  _inputList->Add(static_cast<unsigned int>(Count()), element);
}

// The preview.

bool QELViewCreationDataMgr::CheckPreviewConditions() {
  BusyCursor busy;
  // Without a set document, the current editor's document is used and kept.
  if (!_document)
    if (QELFrmEditor* editor = QELFrmEditor::GetCurrentEditor()) _document = editor->GetDocument();
  if (!ComputeDocumentInformation()) {
    GDAssistantTrace().TraPrint("***** Preview conditions KO.");
    GDAssistantTrace().TraPrint("***** Preview State DISABLED.");
    return false;
  }
  // Isometric views ignore the inputs and always start from the default plane.
  QELMathPlane plane = _viewKind == IsometricKind ? StartPlane() : ComputeRawPlaneFromInputData();
  ApplyPlaneToPreview(plane);
  GDAssistantTrace().TraPrint("***** Preview conditions OK.");
  GDAssistantTrace().TraPrint("***** Preview State enabled.");
  return true;
}

int QELViewCreationDataMgr::ComputeDocumentInformation() {
  // Priority order is picked product, then the picked body's owner, then a model document itself,
  // then the first root of a part or product document. Otherwise it returns 0 without an error
  // panel.
  _analysed = QELILinkableObject_var();
  if (_product)
    _analysed = QELILinkableObject_var(_product);
  else if (_tool)
    _analysed = _toolOwner;
  else if (_document && _document->IsAKindOf("model"))
    _analysed = QELILinkableObject_var(_document);
  else if (_document && (_document->IsAKindOf("QELPart") || _document->IsAKindOf("QELProduct")))
    _analysed = QELILinkableObject_var(FirstRoot(_document));
  else
    return 0;

  QELDrw3DLinkAnalizer analyser(_analysed);
  if (_viewKind == UnfoldedKind) analyser.SetContext("Unfolded");
  // An empty encumbrancy, read in the unfolded context for unfolded views, refuses with the error
  // key matching the view kind.
  if (analyser.Get3DEncumbrancy(1).IsEmpty()) {
    GDAssistantTrace().TraPrint("[ERROR] 3D encumbrancy is NIL in ComputeDocumentInformation()!!!");
    const char* key = _viewKind == UnfoldedKind ? "QELDrwError.EncumbrancyUnfolded"
                                                : "QELDrwError.EmptyEncumbrancy";
    // An error panel: the window is shown and Throw returns, the error still ours. The
    // check that asked then answers false: nothing was acquired for the preview.
    auto* error = new QELDrwError(key, "QELDrwError", DRW_ERROR_PANEL);
    error->Throw("DraftingGenUI/GDCREATEVIEW/QELViewCreationDataMgr", 1129, nullptr);
    error->Release();
    return 0;
  }
  // Checked after the encumbrancy, so a non-model document refuses here with _analysed already
  // set.
  if (!IsModelDocument(_document)) return 0;
  // The container handle adopts the reference GetRootContainer returns.
  _rootContainer = QELIContainer_var(
      static_cast<QELIContainer*>(_document->GetRootContainer("QELIContainer")), QELAdopt);
  return 1;
}

// One input is a plane, two are lines or a point and a line, three are two points plus a point or
// a line; any other count, zero included, gives the default plane.
QELMathPlane QELViewCreationDataMgr::ComputeRawPlaneFromInputData() {
  GDAssistantTrace().TraPrint("### ComputeRawPlaneFromInputData starting ...");
  const int n = Count();
  if (n == 1) return PlaneFromPlane(Element(0));
  if (n == 2) return PlaneFromTwo(Element(0), Element(1));
  if (n == 3) return PlaneFromThree(Element(0), Element(1), Element(2));
  return StartPlane();
}

// A normal parallel to a main axis is replaced by an origin plane with that axis's fixed
// directions. The first direction flips once for a negative normal component and once more for
// orientation -1; other planes are returned as read. Example: normal (0,0,-1) with orientation -1
// makes two turns, so (1,0,0),(0,1,0) stay.
QELMathPlane QELViewCreationDataMgr::PlaneFromPlane(const QELBaseUnknown_var& element) {
  auto* picked = As<QELPlane>(element);
  if (!picked) return StartPlane();
  QELMathPlane plane = picked->GetMathPlane();
  // For a product document the plane is moved by the picked path's placement, see PathPlacement.
  if (_document && _document->IsAKindOf("QELProduct")) plane = PathPlacement() * plane;
  const QELMathDirection& normal = plane.GetNormal();
  struct Axis {
    QELMathDirection axis, first, second;
    double (QELMathDirection::*component)() const;
  };
  // Rows are tried in order and the first parallel axis wins; the member pointer selects the
  // normal component whose sign counts as a turn.
  static const Axis axes[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, &QELMathDirection::GetZ},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, &QELMathDirection::GetX},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}, &QELMathDirection::GetY},
  };
  for (const Axis& axis : axes) {
    if (!normal.IsParallel(axis.axis)) continue;
    int turns = (normal.*axis.component)() < 0. ? 1 : 0;
    QELIOrientation_var orientation(element);
    if (orientation && orientation->GetOrientation(nullptr) == -1) ++turns;
    return QELMathPlane(QELMathPoint(0., 0., 0.), turns % 2 ? -axis.first : axis.first,
                        axis.second);
  }
  return plane;
}

// Two lines give the plane of their directions. A point and a line, in either order, give the
// plane of the point-to-projection direction and the line's direction; e.g. point (0,1,0) and the
// x axis give (0,-1,0) and (1,0,0). Two points give the default plane.
QELMathPlane QELViewCreationDataMgr::PlaneFromTwo(const QELBaseUnknown_var& older,
                                                  const QELBaseUnknown_var& newer) {
  auto* line1 = As<QELLine>(older);
  auto* line2 = As<QELLine>(newer);
  if (line1 && line2) return PlaneOf(line1->GetDirection(), line2->GetDirection());
  auto* point = As<QELPoint>(line1 ? newer : older);
  QELLine* line = line1 ? line1 : line2;
  if (!point || !line) return StartPlane();
  const QELMathPoint& p = point->GetMathPoint();
  try {
    QELMathLine toLine(p, QELMathLine(line->GetOrigin(), line->GetDirection()).Project(p));
    return PlaneOf(toLine.GetDirection(), line->GetDirection());
  } catch (const std::domain_error&) {
    return StartPlane();  // the point lies on the line
  }
}

// The first two inputs must be points. A third point gives the plane through all three; a line
// gives the plane of direction p1→p2 and the line's direction.
QELMathPlane QELViewCreationDataMgr::PlaneFromThree(const QELBaseUnknown_var& first,
                                                    const QELBaseUnknown_var& second,
                                                    const QELBaseUnknown_var& third) {
  auto* p1 = As<QELPoint>(first);
  auto* p2 = As<QELPoint>(second);
  if (!p1 || !p2) return StartPlane();
  try {
    if (auto* p3 = As<QELPoint>(third))
      return QELMathPlane(p1->GetMathPoint(), p2->GetMathPoint(), p3->GetMathPoint());
    if (auto* line = As<QELLine>(third))
      return PlaneOf(QELMathDirection(p2->GetMathPoint() - p1->GetMathPoint()),
                     line->GetDirection());
  } catch (const std::domain_error&) {
    GDAssistantTrace().TraPrint("[WARNING] Colinear points: the default plane is kept");
  }
  return StartPlane();
}

QELMathTransformation QELViewCreationDataMgr::PathPlacement() const {
  // The placement of the picked product in its assembly, without the placement of the
  // product the view shows (the plane is then read in that product's space).
  QELMathTransformation placement;
  if (_selectedPath) {
    QELIMovable_var top, deepest;
    // top ends as the outermost movable on the path and deepest as the innermost; the placement
    // read is deepest's relative to top. A path without movables leaves placement
    // default-constructed.
    for (int level = 0; level < _selectedPath->GetSize(); ++level) {
      QELIMovable_var movable((*_selectedPath)[level]);
      if (!movable) continue;
      if (!top) top = movable;
      deepest = movable;
    }
    if (deepest) deepest->GetPosition(placement, top, 0);
  }
  if (_product) {
    QELDrw3DLinkAnalizer analyser(_analysed);
    placement = placement * analyser.GetAbsolutePosition(_product)->Inverse();
  }
  return placement;
}

int QELViewCreationDataMgr::ApplyPlaneToPreview(QELMathPlane plane) {
  // Without a preview nothing is applied, and 1 is returned either way.
  if (!_preview) return 1;
  int selector = 1;
  _preview->SetViewPlane(plane, selector);
  _preview->SetLinkedObject(_analysed);
  return 1;
}

// The creation of the view.

bool QELViewCreationDataMgr::CreateViews() {
  // The journal item is handed over before the view is made. On failure the references gathered so
  // far are released, the bar is hidden and the error panel is shown; true is returned in both
  // outcomes.
  BusyCursor busy;
  QELGraphAndDrwWindow* window = DrawingWindow();
  if (window) window->SetProgressBarVisibility(1);
  Progress(window, 10);
  HandJournalLogOver();
  Progress(window, 30);
  Progress(window, 50);
  HRESULT status = S_OK;
  QELIADrawingView* view = nullptr;
  QELIAGenerativeViewBehavior* behavior = nullptr;
  AddViewToActiveSheet(status, view, behavior);
  Progress(window, 60);
  if (!view || !behavior || !DefineView(_viewKind, status, view, behavior)) {
    GDAssistantTrace().TraPrint("[ERROR] The view could not be created");
    if (view) view->Release();
    if (behavior) behavior->Release();
    if (window) window->SetProgressBarVisibility(0);
    ShowViewNotCreated();
    return true;
  }
  Progress(window, 70);
  // Built before the raw behavior reference is released, since it is read after the view is
  // finished.
  QELIView_var made(behavior);
  behavior->Release();
  Progress(window, 80);
  FinishViewCreation(view);
  view->Release();
  Progress(window, 100);
  // The notice appears only when a drawing window is current, after the view has been activated or
  // left as is.
  if (made && IsViewUpToDate(made) == UndefinedUpdateState && window)
    QELUndefinedUpdateNotice::Show();
  if (window) window->SetProgressBarVisibility(0);
  return true;
}

int QELViewCreationDataMgr::AddViewToActiveSheet(HRESULT& status, QELIADrawingView*& view,
                                                 QELIAGenerativeViewBehavior*& behavior) {
  // Outputs are cleared first and set only when every step succeeds, each then holding one
  // reference the caller releases; status keeps the HRESULT of the last step tried.
  view = nullptr;
  behavior = nullptr;
  // Each step is checked: a drawing without one of its scripting objects makes no view.
  QELILinkableObject_var drawing(_drawing);
  QELDocument* document = drawing ? drawing->GetDocument() : nullptr;
  QELIADrawingDocument_var scripting(document);
  status = scripting ? S_OK : E_FAIL;
  if (!scripting) return 0;
  auto sheets = Taken<QELIADrawingSheets_var, QELIADrawingSheets>(
      status, [&](auto out) { return scripting->GetSheets(out); });
  if (!sheets) return 0;
  auto sheet = Taken<QELIADrawingSheet_var, QELIADrawingSheet>(
      status, [&](auto out) { return sheets->GetActiveSheet(out); });
  if (!sheet) return 0;
  auto views = Taken<QELIADrawingViews_var, QELIADrawingViews>(
      status, [&](auto out) { return sheet->GetViews(out); });
  if (!views) return 0;
  std::u16string name = u"AutomaticNaming";
  auto added = Taken<QELIADrawingView_var, QELIADrawingView>(
      status, [&](auto out) { return views->Add(const_cast<char16_t*>(name.c_str()), out); });
  if (!added) return 0;
  auto generative = Taken<QELIAGenerativeViewBehavior_var, QELIAGenerativeViewBehavior>(
      status, [&](auto out) { return added->GetGenerativeBehavior(out); });
  if (!generative) return 0;
  // The handles release their references when the method returns, so each output takes its own
  // AddRef.
  view = added;
  view->AddRef();
  behavior = generative;
  behavior->AddRef();
  return 0;
}

// Product and body come first, as in ComputeDocumentInformation. Otherwise the first root is used,
// through its base access when throughAccess is set and as is when it is not. When that access
// fails or there is no root, throughAccess falls back to the scripting document; DefineView clears
// it only for unfolded views.
QELIABase_var QELViewCreationDataMgr::ScriptingModel(bool throughAccess) const {
  if (_product) return QELIABase_var(_product);
  if (_tool) return QELIABase_var(_toolOwner);
  QELBaseUnknown_var root = FirstRoot(_document);
  if (root && throughAccess) {
    QELIBaseAccess_var access(root);
    QELIABase* base = nullptr;
    if (access && SUCCEEDED(access->GetBase(&base)) && base) return QELIABase_var(base, QELAdopt);
  } else if (root) {
    return QELIABase_var(root);
  }
  if (throughAccess) return QELIABase_var(QELIADocument_var(_document));
  return {};
}

int QELViewCreationDataMgr::DefineView(int kind, HRESULT& status, QELIADrawingView* view,
                                       QELIAGenerativeViewBehavior* behavior) {
  // WizardKind reports success without defining anything.
  if (kind == WizardKind) return 1;
  if (!view || !behavior || !_preview) return 0;
  QELMathPlane plane;
  // Only the two directions of the preview's plane orient the view.
  _preview->GetViewPlane(plane, 0);
  const QELMathDirection &d1 = plane.GetFirstDirection(), &d2 = plane.GetSecondDirection();
  if (kind == IsometricKind)
    status = behavior->DefineIsometricView(d1.GetX(), d1.GetY(), d1.GetZ(), d2.GetX(), d2.GetY(),
                                           d2.GetZ());
  else
    status =
        behavior->DefineFrontView(d1.GetX(), d1.GetY(), d1.GetZ(), d2.GetX(), d2.GetY(), d2.GetZ());
  // The order matters: orientation, document, position, scale and unfolded mark are all set before
  // Update, and the name is set after it.
  QELIABase_var model = ScriptingModel(kind != UnfoldedKind);
  if (!model) return 0;
  status = behavior->put_Document(model);
  if (FAILED(status)) return 0;
  double x = 0., y = 0.;
  _preview->GetViewPosition(x, y, 0);
  view->put_X(x);
  view->put_Y(y);
  ApplyScaleRule(view);
  if (kind == UnfoldedKind) MarkUnfolded(view);
  status = behavior->Update();
  if (kind == UnfoldedKind) NameUnfoldedView(view);
  return 1;
}

void QELViewCreationDataMgr::ApplyScaleRule(QELIADrawingView* view) {
  // A default view state of 1 skips the sheet scale; otherwise the view takes the current sheet's
  // scale, and keeps its own without a drawing or sheet.
  if (QELGenViewDefaultViewState(_drawing) == 1) {
    GDAssistantTrace().TraPrint("### ###  A Set As Default on a view has been detected.");
    return;
  }
  QELISheet_var sheet = _drawing ? _drawing->GetCurrentSheet() : QELISheet_var();
  if (sheet) view->put_Scale(sheet->GetScale());
}

// The UnfoldedView attribute is reused when present and created otherwise, then set to 1;
// IsUnfolded reads it back when views are named, and the key's reference is released here.
void QELViewCreationDataMgr::MarkUnfolded(QELIADrawingView* view) {
  QELSpecObject* feature = QELSpecObject::FromObject(view);
  if (!feature) return;
  QELISpecAttrKey* key = feature->GetAttrKey("UnfoldedView");
  if (!key) key = feature->AddAttribute("UnfoldedView", QELAttrKind::Integer, QELAttrKind::None);
  if (!key) return;
  feature->SetInteger(key, 1, 0);
  key->Release();
}

// Non-isometric views are always activated. An isometric view is activated only when the sheet has
// no current view or the main view is current.
void QELViewCreationDataMgr::FinishViewCreation(QELIADrawingView* view) {
  if (!view) return;
  if (_viewKind != IsometricKind) {
    view->Activate();
    return;
  }
  QELISheet_var sheet = _drawing ? _drawing->GetCurrentSheet() : QELISheet_var();
  if (!sheet) return;
  QELIView_var current = sheet->GetCurrentView();
  if (!current || current->GetViewType() == SheetMainViewType) view->Activate();
}

namespace {
// A view counts as unfolded when it carries the attribute and HasValue reports it set.
bool IsUnfolded(const QELISpecObject_var& view) {
  QELSpecObject* feature = QELSpecObject::FromObject(view);
  QELISpecAttrKey* key = feature ? feature->GetAttrKey("UnfoldedView") : nullptr;
  if (!key) return false;
  bool unfolded = feature->HasValue(key, 0) != 0;
  key->Release();
  return unfolded;
}

void Valuate(const QELBaseUnknown_var& parameter, const char* text) {
  QELIWskParm_var parm(parameter);
  if (parm) parm->Valuate(QELUnicodeString(text));
}
}  // namespace

// The name becomes prefix "Unfolded view" plus suffix "[n]", with an empty ident, where n is the
// count of marked views over all sheets plus 2. With the new view as the only marked one, the
// count is 1 and the suffix is [3]; the formula then joins prefix and suffix.
void QELViewCreationDataMgr::NameUnfoldedView(QELIADrawingView* view) {
  QELIView_var drawingView(view);
  QELIViewName_var name = drawingView ? drawingView->GetViewName() : QELIViewName_var();
  if (!name) return;
  QELBaseUnknown_var prefix = name->GetParameter("Prefix"), suffix = name->GetParameter("Suffix");
  Valuate(prefix, "Unfolded view");
  Valuate(name->GetParameter("Ident"), "");
  if (!_drawing) return;
  int unfolded = 0;
  for (const QELISpecObject_var& sheetFeature : _drawing->GetSheetList()) {
    QELISheet_var sheet(sheetFeature);
    if (!sheet) continue;
    for (const QELISpecObject_var& member : sheet->GetViewList())
      unfolded += IsUnfolded(member) ? 1 : 0;
  }
  // 32 bytes hold any int within brackets.
  char text[32];
  std::snprintf(text, sizeof text, "[%d]", unfolded + 2);
  Valuate(suffix, text);
  QELIWskRelationExp_var formula(name->GetParameter("Formula"));
  if (formula) {
    QELListValQELBaseUnknown_var inputs;
    inputs.Append(prefix);
    inputs.Append(suffix);
    formula->Modify("a1+a2", inputs, QELIParmPublisher_var(), QELWsk::False);
    formula->Evaluate();
  }
  drawingView->Update(QELBaseUnknown_var());
}
