// The model side of the commands that create generative views from a 3D part or
// product. Each command owns one manager: its selection checks recognise and keep what
// the user picks in the 3D document (a body, a sub-product, planes, lines, points), the
// projection plane those picks define goes with the analysed 3D object to the command's
// preview, and at the end the manager creates the view in the active sheet through the
// drawing's scripting objects, the road a recorded macro takes.
//
// The preview, the document and the command are references the manager does not
// release; it holds the drawing and the first pick's path. Traces go to "GDASSISTANT2D".
#pragma once

#include "QELBaseUnknown.h"
#include "QELIBasicTool.h"
#include "QELIContainer.h"
#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELMathPlane.h"
#include "QELTypes.h"

class QELDocument;
class QELIABase_var;
class QELMathTransformation;
class QELDrwPreview;
class QELIADrawingView;
class QELIAGenerativeViewBehavior;
class QELICallTrac2;
class QELIDrawing;
class QELIUnknownListImpl;
class QELPathElement;
class QELStateCommand;

class QELViewCreationDataMgr {
 public:
  // The drawing is the one active in the user interface now.
  QELViewCreationDataMgr();
  // Hands a journal entry still held to the journal.
  virtual ~QELViewCreationDataMgr();
  QELViewCreationDataMgr(const QELViewCreationDataMgr&) = delete;
  QELViewCreationDataMgr& operator=(const QELViewCreationDataMgr&) = delete;

  virtual void SetPreview(QELDrwPreview* preview);
  virtual void SetSelectedPath(QELPathElement* path);
  virtual void SetDocument(QELDocument* document);
  // 0 front view, 1 isometric view, 2 wizard layout, 3 unfolded view.
  virtual void SetViewKind(int kind);
  virtual void SetCommand(QELStateCommand* command);

  // The selection checks, asked by the commands' transitions with the picked path (null
  // when the command picks nothing itself). Each writes its verdict to the trace; one
  // that answers true kept what it recognised.
  virtual bool IsASubPart(QELPathElement* path);
  virtual bool IsASubProduct(QELPathElement* path);
  virtual bool IsAValidGeometry(QELPathElement* path);
  virtual bool IsALine(QELPathElement* path);
  virtual bool IsAPoint(QELPathElement* path);
  virtual bool IsALineFrom2Points(QELPathElement* path);
  virtual bool IsAnAcquiredPlane(QELPathElement* path);
  virtual bool IsAPlaneFromLinePoint(QELPathElement* path);
  virtual bool IsAPlaneFrom2Lines(QELPathElement* path);
  virtual bool IsAPlaneFromPointLine(QELPathElement* path);

  // Creates the view at the end of a command; true in every case. A view that cannot be
  // made (no drawing, active sheet or 3D model to reach) is told to the user with the
  // drafting error "QELDrwError.ViewNotCreated".
  virtual bool CreateViews();
  // The document, its 3D object and box, the projection plane to the preview.
  virtual bool CheckPreviewConditions();
  virtual int ApplyPlaneToPreview(QELMathPlane plane);
  // Orients the new view as the kind says, links it to the 3D model, places and scales
  // it and updates it: 1, or 0 when the 3D model is not reachable as a scripting object.
  virtual int DefineView(int kind, HRESULT& status, QELIADrawingView* view,
                         QELIAGenerativeViewBehavior* behavior);
  // A new view in the active sheet and its generative behaviour, one reference each
  // for the caller (null when a step failed; status is the last step's).
  virtual int AddViewToActiveSheet(HRESULT& status, QELIADrawingView*& view,
                                   QELIAGenerativeViewBehavior*& behavior);
  // "Unfolded view" with the count of the drawing's unfolded views as suffix.
  virtual void NameUnfoldedView(QELIADrawingView* view);

  // Takes the active entry of the execution log; the argument is not used.
  void InitJournalLog(int ignored);
  // 1 when the analysed 3D object and its document's root container are known; throws
  // the drafting error of an empty 3D box.
  int ComputeDocumentInformation();
  // The projection plane the acquired planes, lines and points define.
  QELMathPlane ComputeRawPlaneFromInputData();
  // Activates the new view as its kind wants.
  void FinishViewCreation(QELIADrawingView* view);

  // What the manager holds, for its commands and their tests.
  int GetViewKind() const { return _viewKind; }
  QELDrwPreview* GetPreview() const { return _preview; }
  QELPathElement* GetSelectedPath() const { return _selectedPath; }
  QELDocument* GetDocument() const { return _document; }
  QELStateCommand* GetCommand() const { return _command; }
  const QELIProduct_var& GetProduct() const { return _product; }
  const QELIBasicTool_var& GetTool() const { return _tool; }
  const QELILinkableObject_var& GetAnalysedObject() const { return _analysed; }
  // The acquired planes, lines and points in picking order.
  QELIUnknownListImpl* GetInputList() const { return _inputList; }

 private:
  void KeepPath(QELPathElement* path);
  void HandJournalLogOver();
  bool AnswerWithPreview(const char* check);
  // Whether the three points span a plane (the third off the line of the first two).
  static bool SpanPlane(const QELMathPoint& p1, const QELMathPoint& p2, const QELMathPoint& p3);
  int Count() const;
  // The input element at index (from 0), empty outside the list.
  QELBaseUnknown_var Element(int index) const;
  void Append(QELBaseUnknown* element);
  QELMathPlane PlaneFromPlane(const QELBaseUnknown_var& element);
  QELMathPlane PlaneFromTwo(const QELBaseUnknown_var& older, const QELBaseUnknown_var& newer);
  QELMathPlane PlaneFromThree(const QELBaseUnknown_var& first, const QELBaseUnknown_var& second,
                              const QELBaseUnknown_var& third);
  QELMathTransformation PathPlacement() const;
  // The 3D model as the behaviour takes it; a document's first root through its
  // QELIBaseAccess (else the document's own face) when throughAccess.
  QELIABase_var ScriptingModel(bool throughAccess) const;
  void ApplyScaleRule(QELIADrawingView* view);
  void MarkUnfolded(QELIADrawingView* view);

  QELIProduct_var _product;
  QELIBasicTool_var _tool;
  // What stands for the tool where a linkable object is needed: the tool itself when
  // linkable, else the nearest linkable element above it in its path (its part).
  QELILinkableObject_var _toolOwner;
  QELIContainer_var _rootContainer;
  QELILinkableObject_var _analysed;
  QELDrwPreview* _preview = nullptr;
  QELIDrawing* _drawing = nullptr;
  QELPathElement* _selectedPath = nullptr;  // held
  QELDocument* _document = nullptr;
  QELICallTrac2* _journalLog = nullptr;
  QELIUnknownListImpl* _inputList = nullptr;  // owned
  int _viewKind = 0;
  int _wizardMode = 0;
  int _firstUpdateState = -1;
  QELStateCommand* _command = nullptr;
};
