// The store of the generation of dimensions for one sheet and one 3D model: its views
// and constraints, the user's decisions, the generation filters and the iterations of
// the step-by-step generation.
#pragma once

#include "QELIDrwDimDimension.h"
#include "QELIDrwGenDim.h"
#include "QELISheet.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELRawColl.h"
#include "QELUnicodeString.h"

// A pure abstract interface over the state of one dimension generation. ComputeAndGenerate and
// NextIteration drive the generation. Five constraint filters each come as an int query with an
// int setter. The views, constraints, generate flags, preferred views, singularities and their
// signs are read as copies, and most of them also have a setter. The sheet and the model are read
// and set through handles.
class QELISpecObject_var;

QEL_DEFINE_IID(QELIGenDimStorage, "55BA7B00-28D8-11D1-A5CD-00A0C956657F");

class QELIGenDimStorage : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIGenDimStorage, QELBaseUnknown)
  virtual void ComputeAndGenerate() = 0;
  // 1 when no constraint is left, 0 after a step.
  virtual int NextIteration() = 0;
  virtual QELUnicodeString GetStatusIteration() = 0;
  virtual QELIDrwDimDimension_var GetStatusDimension() = 0;
  virtual int GetIndiceCst() = 0;
  virtual int IsActive() = 0;
  virtual int GetNbViews() = 0;
  // Lists and collections are handed out as copies.
  virtual QELListVal<QELISpecObject_var> GetViews() = 0;
  virtual int GetNbConstraints() = 0;
  virtual QELRawCollint GetGenerateFlags() = 0;
  virtual void SetGenerateFlags(const QELRawCollint& flags) = 0;
  virtual QELListValQELBaseUnknown_var GetSingularities() = 0;
  virtual void SetSingularities(const QELListValQELBaseUnknown_var& singularities) = 0;
  virtual QELRawCollint GetSingularitySigns() = 0;
  virtual void SetSingularitySigns(const QELRawCollint& signs) = 0;
  // This adds one singularity together with its sign in a single call, whereas SetSingularities
  // and SetSingularitySigns take the two collections in separate calls.
  virtual void AddSingularity(QELBaseUnknown_var singularity, int sign) = 0;
  virtual void RemoveSingularity(QELBaseUnknown_var singularity) = 0;
  virtual QELListValQELBaseUnknown_var GetPreferredViews() = 0;
  virtual void SetPreferredViews(const QELListValQELBaseUnknown_var& views) = 0;
  // Each of the five filters pairs an Is query that answers an int with an Allow setter that takes
  // an int.
  virtual int IsGenDimWithoutLinkDrawEltsAllowed() = 0;
  virtual void AllowGenDimWithoutLinkDrawElts(int allow) = 0;
  virtual int IsWireFrame3DAllowed() = 0;
  virtual void AllowWireFrame3D(int allow) = 0;
  virtual int IsWireFrameFromSketchAllowed() = 0;
  virtual void AllowWireFrameFromSketch(int allow) = 0;
  virtual int IsMeasuredCstAllowed() = 0;
  virtual void AllowMeasuredCst(int allow) = 0;
  virtual int IsDesignToleranceCstAllowed() = 0;
  virtual void AllowDesignToleranceCst(int allow) = 0;
  // The step mode is also an int, set and read through this pair.
  virtual void SetStepMode(int mode) = 0;
  virtual int GetStepMode() = 0;
  virtual QELListValQELBaseUnknown_var GetConstraints() = 0;
  virtual QELISheet_var GetSheet() = 0;
  virtual QELBaseUnknown_var GetModel() = 0;
  virtual void SetSheet(QELISheet_var sheet) = 0;
  virtual void SetModel(QELBaseUnknown_var model) = 0;
  virtual void ScanConstraints() = 0;
  virtual void Dump() = 0;
  virtual void SetGenDim(QELIDrwGenDim_var genDim) = 0;
  virtual int IsGenDimSet() = 0;
};

QEL_DECLARE_HANDLE(QELIGenDimStorage, QELBaseUnknown);
