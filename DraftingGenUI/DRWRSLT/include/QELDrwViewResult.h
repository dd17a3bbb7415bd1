// The result of a generative view: its Build is the whole generation of the view's 2D
// content. It finds the view's 3D model, gathers its part and model instances (from
// the product analysis, or from the generation requests under "DRWGenNewInterfaces"),
// and either relimits the parent view's geometry for a quick detail of an existing
// view, or prepares the instances, runs the hidden-line removal into the feature's
// "GeneratedGeometry", recentres, relimits and breaks the view; then it adds axis and
// centre lines and records the model's box and stamp. A failing step throws the
// drafting error that the generative view feature turns into its error mark.
//
// Views updated side by side (QELDrwUpdateViews) first run their build up to the
// hidden-line computer loaded and prepared (PrepareGeneration), then start the
// computers (StartGeneration); each view's own Build then continues from there.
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

  // Runs the build up to the hidden-line computer loaded and prepared, and keeps that
  // state for the next Build of the same view, model, plane and modes, which continues
  // from there. False when nothing was kept: a quick detail of a view, nothing to draw,
  // or a failing step (the Build then goes the whole way and fails as it would).
  bool PrepareGeneration();
  // Starts the prepared hidden-line computation on a worker; nothing without one.
  void StartGeneration();
  // Drops a prepared state no Build used, waiting for its worker.
  void DropPrepared();
  // The result of a generative view feature (made when it has none yet); null for
  // anything else.
  static QELDrwViewResult* Of(const QELISpecObject_var& generated);
  void SetImpl(QELBaseUnknown* implementation) override;

 private:
  // What one build works on: the instances by kind and the body groups (parts, then
  // models). The lists point at instances that the structure or _instances own.
  struct Instances {
    QELListPtrQELDocumentInstance parts;
    QELListPtrQELDocumentInstance models;
    QELListPtrQELDocumentInstance groups;
  };
  enum class Collected { Instances, Nothing };
  // What a build reads of its view before collecting: a prepared generation serves
  // only a build that reads the same.
  struct Setting {
    QELIView_var view;
    QELILinkableObject_var document;
    QELMathPlane plane;
    int hiddenLinesMode = 0;
    int filletMode = 1;
    int unfolded = 0;
    int quickKind = 0;  // 1 a quick detail of the model, 2 of a view
    bool Same(const Setting& other) const;
  };
  // A generation between the loading of its computer and its projection.
  struct Prepared;

  // Reads the setting into the members too; false when there is nothing to build.
  bool ReadSetting(Setting& setting);
  Collected Collect(Instances& instances, const Setting& setting, QELDrwTimer& timer);
  // Preprocesses the instances and loads a new computer with their bodies and output.
  void Load(Prepared& prepared, QELDrwTimer& timer);
  // Computes (or waits for the started computation), projects and finishes the build.
  QELBaseUnknown_var Generate(Prepared& prepared, QELDrwTimer& timer);

  // The build's collections; Nothing when the model gives nothing to draw.
  Collected CollectByStructure(Instances& instances, int quickKind, int unfolded);
  Collected CollectByRequest(Instances& instances, int quickKind, int unfolded);
  void AddTerminalProducts(int unfolded);
  bool FindRequest();
  // Whether the view operator asks the instances for a cut container.
  int OperatorFlag(int quickKind) const;
  QELBaseUnknown_var QuickDetailBuild(Instances& instances, QELDrwTimer& timer);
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
  std::unique_ptr<Prepared> _prepared;
};
