// The result of a generative view: its Build is the whole generation of the view's 2D
// content. It finds the view's 3D model, gathers its part and model instances (from
// the product analysis, or from the generation requests under "DRWGenNewInterfaces"),
// and either relimits the parent view's geometry for a quick detail of an existing
// view, or prepares the instances, runs the hidden-line removal into the feature's
// "GeneratedGeometry", recentres, relimits and breaks the view; then it adds axis and
// centre lines and records the model's box and stamp. A failing step throws the
// drafting error that the generative view feature turns into its error mark.
#pragma once

#include <memory>
#include <vector>

#include "QELDrwResult.h"
#include "QELIDftGenRequest.h"
#include "QELILinkableObject.h"
#include "QELIView.h"
#include "QELLightPtr.h"
#include "QELListPtrQELDocumentInstance.h"
#include "QELMathBox.h"
#include "QELMathPlane.h"

class QELAssemblyStructure;
class QELDocumentInstance;
class QELDrw3DLinkAnalizer;
class QELDrwHLRComputer;
class QELDrwTimer;
class QELGeoFactory;
class QELISpecObject_var;

class QELDrwViewResult : public QELDrwResult {
  QEL_DECLARE_CLASS
 public:
  QELDrwViewResult();
  ~QELDrwViewResult() override;
  QELDrwViewResult(const QELDrwViewResult&) = delete;
  QELDrwViewResult& operator=(const QELDrwViewResult&) = delete;

  // QELIDrwResult
  // The feature as QELIHlrView when the view was generated or had nothing to generate;
  // empty without view or model. Failing steps throw a QELDrwError.
  QELBaseUnknown_var Build();
  QELBaseUnknown_var GetResult();
  bool HasGeneratedGeometry();
  void SetBuildFlag() { _buildFlag = 1; }

 private:
  // What one build works on: the instances by kind and the body groups (parts, then
  // models). The lists point at instances that the structure or _instances own.
  struct Instances {
    QELListPtrQELDocumentInstance parts;
    QELListPtrQELDocumentInstance models;
    QELListPtrQELDocumentInstance groups;
  };
  enum class Collected { Instances, Nothing };

  // The build's collections; Nothing when the model gives nothing to draw.
  Collected CollectByStructure(Instances& instances, int quickKind, int unfolded);
  Collected CollectByRequest(Instances& instances, int quickKind, int unfolded);
  void AddTerminalProducts(int unfolded);
  bool FindRequest();
  // Whether the view operator asks the instances for a cut container.
  int OperatorFlag(int quickKind) const;
  QELBaseUnknown_var QuickDetailBuild(Instances& instances, QELDrwTimer& timer);
  QELBaseUnknown_var FullGeneration(Instances& instances, int quickKind, QELDrwTimer& timer);
  void Preprocess(Instances& instances);
  void AddBodies(QELDrwHLRComputer& computer, const Instances& instances);
  void AddGroup(QELDrwHLRComputer& computer, QELDocumentInstance& instance, int flags);
  void ProjectAll(QELDrwHLRComputer& computer, const Instances& instances);
  void Relimit(const QELIView_var& parent, QELGeoFactory* factory);
  void Break(QELGeoFactory* factory);
  // Empties what the generation made, Reset, and throws the drafting error.
  [[noreturn]] void FailProcessor();
  [[noreturn]] void Fail();

  void PostProcess(const QELListPtrQELDocumentInstance& groups);
  void ExtractAxis(QELListPtrQELDocumentInstance groups);
  void RecentreView();
  void Reset();

  QELISpecObject_var Feature() const;
  QELBaseUnknown_var AsHlrView() const;

  int _buildFlag = 0;
  std::unique_ptr<QELAssemblyStructure> _structure;
  std::unique_ptr<QELMathBox> _modelBox;
  QELMathPlane _plane;
  int _hiddenLinesMode = 0;
  QELILinkableObject_var _document;
  QELIView_var _view;
  std::unique_ptr<QELDrw3DLinkAnalizer> _analyser;
  int _filletMode = 1;
  QELLightPtr<QELIDftGenRequest> _request;
  // The instances the request path retrieved; freed with the structure.
  std::vector<std::unique_ptr<QELDocumentInstance>> _instances;
};
