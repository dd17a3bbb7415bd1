// Drives the drawing's hidden-line removal for one generation of one generative
// view: it is told how the view looks at the model, given every body to project with
// its position and provenance, computes, and turns the result into generated edges
// (visible, hidden, smooth, on a cut) and the shapes of section cuts, made by the
// element factory of the view's generative feature.
#pragma once

#include <memory>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELIDrawItem.h"
#include "QELIDrawShape.h"
#include "QELIDrwHLREltFactory.h"
#include "QELIView.h"
#include "QELListPtrQELBaseUnknown.h"
#include "QELListValQELIDrawItem_var.h"
#include "QELMetaClass.h"

class QELBody;
class QELCell;
class QELDrwHLRBodyRecord;
class QELDrwHLRProvenance;
class QELFace;
class QELGeoFactory;
class QELHLRComputer;
class QELHLRFace;
class QELHLRObjectLinker;
class QELHLRResultBrowser;
class QELILinkableObject;
class QELIProduct;
class QELMathBox2D;
class QELMathDirection;
class QELMathPlane;
class QELMathPoint;
class QELMathTransformation;
class QELMathVector;
class QELPlane;
class QELVexoJournalList;

class QELDrwHLRComputer : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwHLRComputer();
  QELDrwHLRComputer(const QELDrwHLRComputer&) = delete;
  QELDrwHLRComputer& operator=(const QELDrwHLRComputer&) = delete;

  // Results: 0 success, 1 nothing to do, E_INVALIDARG a missing argument, E_FAIL.
  virtual HRESULT SetPerspective(const QELMathPoint* eye, const QELMathPoint* target,
                                 const QELMathVector* up, int perspective);
  virtual HRESULT SetProjectionPlane(const QELMathPlane* plane);
  virtual HRESULT SetResultSupport(QELGeoFactory* factory, QELPlane* plane);
  virtual HRESULT SetView(QELIView* view);
  // The position passes to the computer, even when the body is refused.
  virtual HRESULT AddBody(int* bodyId, QELIProduct* product, QELILinkableObject* part,
                          QELBody* body, QELBody* provenanceBody, QELMathTransformation* position,
                          QELVexoJournalList* journal, int kind,
                          QELListPtrQELBaseUnknown* functionalFaces, int hiddenLinesMode,
                          int filletRep, unsigned char noProvenance, QELFace* excludedFace);
  virtual HRESULT SetToNoRealComputation();
  // Computes, and builds the result's output geometry; waits for a started computation.
  virtual HRESULT Compute();
  // One body (bodyId) or all (null); with a body and a filter, only the edges bordering
  // the filter's faces.
  virtual HRESULT Project(int* bodyId, QELListPtrQELBaseUnknown* filterFaces);
  virtual HRESULT ExtractDrawShapes(int* bodyId);
  virtual HRESULT ClassifyDrawItem(QELDrwHLRBodyRecord* record, const QELIDrawItem_var& item);
  // The generated edges made by Project.
  virtual HRESULT GetDrawItems(QELListValQELIDrawItem_var& items);
  // A new box for the caller.
  virtual HRESULT GetBox(QELMathBox2D** box);
  virtual HRESULT Clean();

  // Seconds a view's hidden-line computation may take before it is stopped and the
  // view fails: the "HiddenLineTimeLimit" setting of "DraftingOptions", 120 when it is
  // not set or not above 0.
  static double TimeLimit();

  // The computation of a view run side by side with others': prepared on the calling
  // thread once the bodies and the result support are given (it codes the bodies'
  // regularity, so every view is prepared before any is started), then started in its
  // own process; Compute then waits for it. Results as Compute's: 1 without bodies, E_FAIL
  // without a view or with a body refused; PrepareCompute throws for a bad view.
  HRESULT PrepareCompute();
  // 1 when nothing is prepared.
  HRESULT StartCompute();

  // The generated shapes made by ExtractDrawShapes (they are no generated edges, so
  // the items list cannot hold them); E_FAIL when failed.
  HRESULT GetDrawShapes(std::vector<QELIDrawShape_var>& shapes);

  // The new generated edge of the browser's current piece, or an empty handle when the
  // piece makes none (or extends the edge already made from its curve).
  QELIDrawItem_var FilterAndCreateDrawEdge(QELHLRResultBrowser* browser,
                                           const QELListPtrQELBaseUnknown& filterFaces,
                                           QELDrwHLRBodyRecord& record,
                                           const std::vector<QELCell*>& freeEdges);

 protected:
  ~QELDrwHLRComputer() override;

 private:
  void BindComputer();
  // True when the platform computer holds every body added.
  bool Loaded() const;
  void AddFunctionalFaces(QELDrwHLRBodyRecord& record, QELListPtrQELBaseUnknown& faces);
  void TraceBody(const QELDrwHLRBodyRecord& record);
  HRESULT BuildResult();
  int ProjectRecord(QELDrwHLRBodyRecord& record, const QELListPtrQELBaseUnknown& filterFaces);
  const char* KindOf(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record, bool& fillet);
  bool CheckFreeEdge(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record,
                     const std::vector<QELCell*>& freeEdges, const char* kind, bool& fillet);
  QELIDrawItem_var MakeOrExtend(QELHLRResultBrowser* browser, QELDrwHLRBodyRecord& record,
                                const QELDrwHLRProvenance& provenance, const char* kind,
                                bool fillet);
  void SetProvenance(const QELIDrawItem_var& item, const QELDrwHLRBodyRecord& record,
                     const QELDrwHLRProvenance& provenance, bool fillet);
  void ExtendItem(const QELIDrawItem_var& item, const QELDrwHLRBodyRecord& record,
                  const QELDrwHLRProvenance& provenance);
  void RemoveItem(const QELIDrawItem_var& item);
  QELIDrawShape_var CreateDrawShape(QELHLRFace* face, QELDrwHLRBodyRecord& record,
                                    QELMathBox2D& box);
  QELDrwHLRBodyRecord* FindRecord(int bodyId) const;

  QELHLRComputer* _computer = nullptr;
  QELGeoFactory* _factory = nullptr;
  QELPlane* _plane = nullptr;
  std::vector<std::unique_ptr<QELDrwHLRBodyRecord>> _records;
  bool _noComputation = false;
  QELHLRResultBrowser* _browser = nullptr;
  bool _failed = true;
  QELListValQELIDrawItem_var _items;
  std::vector<QELIDrawShape_var> _shapes;
  std::unique_ptr<QELMathBox2D> _box;
  QELIView_var _view;
  QELIDrwHLREltFactory_var _factoryOfItems;
  std::unique_ptr<QELMathVector> _up;
  std::unique_ptr<QELMathDirection> _direction;
  std::unique_ptr<QELMathPoint> _eye;
  std::unique_ptr<QELMathPoint> _target;
  int _projectionType = 0;
  QELHLRObjectLinker* _linker = nullptr;
};
