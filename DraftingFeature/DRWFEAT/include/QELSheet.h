// A sheet ("Sheet"): its views placed through make-ups in "ViewMU" (the main view's
// make-up first, the background view's second), the current view as a position in
// "Current_View", its scale, format, projection method and generated dimensions.
#pragma once

#include "QELDrwFeatureExt.h"
#include "QELIDrawing.h"
#include "QELIFormatable.h"
#include "QELIGenDimStorage.h"
#include "QELISheet.h"
#include "QELISheetFrame.h"
#include "QELIView.h"

class QELIDftViewMakeUp;

class QELSheet : public QELDrwFeatureExt {
  QEL_DECLARE_CLASS
 public:
  ~QELSheet() override;

  // QELISheet
  QELUnicodeString GetComment();
  double GetScale();
  QELIDrawing_var GetDrawing();
  HRESULT ConvertToDetailSheet();
  HRESULT IsDetail(int& detail);
  QELIView_var GetCurrentView();
  HRESULT GetCurrentViewMakeUp(QELIDftViewMakeUp** makeUp);
  QELIView_var GetBackgroundView();
  HRESULT GetBackgroundViewMakeUp(QELIDftViewMakeUp** makeUp);
  QELIView_var GetMainView();
  HRESULT GetMainViewMakeUp(QELIDftViewMakeUp** makeUp);
  QELListVal<QELISpecObject_var> GetViewList();
  QELISheetFrame_var GetSheetFrame();
  QELListValQELBaseUnknown_var GetGenDimList();
  void SetComment(const QELUnicodeString& comment);
  void SetScale(double& scale);
  HRESULT SetCurrentViewMakeUp(QELIDftViewMakeUp* makeUp);
  void SetCurrentView(QELIView_var view);
  void SetPickMode(int& mode);
  void AddGenDim(QELIGenDimStorage_var storage);
  void RemoveGenDim(QELIGenDimStorage_var storage);
  HRESULT AddViewMakeUp(QELIDftViewMakeUp* makeUp, int flag);
  void AddView(QELIView_var view, double x, double y);
  void DuplicatePropertiesFrom(QELISheet_var sheet);
  int GetViewAddedFlag();
  void SetViewAddedFlag(int& flag);
  int IsCurrent();
  int GetFramePoints(double& xmin, double& ymin, double& xmax, double& ymax);
  QELIFormatable_var GetFormat();
  void SetFormat(QELISpecObject_var format);
  int GetProjectionMethod();
  void SetProjectionMethod(int method);

  // QELISpecObject: the removal of a child, and an update that has nothing to do.
  HRESULT Remove(QELISpecObject* child) override;
  void Update() override {}

 private:
  QELIView_var ViewAt(int position);
  HRESULT MakeUpAt(int position, QELIDftViewMakeUp** makeUp);
  int MakeUpPosition(QELBaseUnknown* makeUp);

  QELISheetFrame_var _frame;
  int _viewAdded = 0;
};
