// A sheet: its views through their make-ups (main view first, background view second),
// the current view, its scale, format, projection method and pick mode, and copying
// properties from another sheet.
#pragma once

#include "QELIDrawing.h"
#include "QELISpecObject.h"
#include "QELInterface.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

class QELIDftViewMakeUp;
class QELIFormatable_var;
class QELIGenDimStorage_var;
class QELISheet_var;
class QELISheetFrame_var;
class QELIView_var;

QEL_DEFINE_IID(QELISheet, "7F883CEF-68D2-0000-0280-030BF0000000");

class QELISheet : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELISheet, QELBaseUnknown)
  virtual QELUnicodeString GetComment() = 0;
  virtual double GetScale() = 0;
  // Empty when the sheet has no father.
  virtual QELIDrawing_var GetDrawing() = 0;
  virtual HRESULT ConvertToDetailSheet() = 0;
  virtual HRESULT IsDetail(int& detail) = 0;
  virtual QELIView_var GetCurrentView() = 0;
  // The make-up with a reference; 0 and no make-up when the sheet has no current view.
  virtual HRESULT GetCurrentViewMakeUp(QELIDftViewMakeUp** makeUp) = 0;
  virtual QELIView_var GetBackgroundView() = 0;
  virtual HRESULT GetBackgroundViewMakeUp(QELIDftViewMakeUp** makeUp) = 0;
  virtual QELIView_var GetMainView() = 0;
  virtual HRESULT GetMainViewMakeUp(QELIDftViewMakeUp** makeUp) = 0;
  // Main view first, background view second, then the others in the order they were added.
  virtual QELListVal<QELISpecObject_var> GetViewList() = 0;
  virtual QELISheetFrame_var GetSheetFrame() = 0;
  virtual QELListValQELBaseUnknown_var GetGenDimList() = 0;
  virtual void SetComment(const QELUnicodeString& comment) = 0;
  // Rescales every view except the background view and the locked views.
  virtual void SetScale(double& scale) = 0;
  virtual HRESULT SetCurrentViewMakeUp(QELIDftViewMakeUp* makeUp) = 0;
  virtual void SetCurrentView(QELIView_var view) = 0;
  // mode not 0: the working views are pickable; 0: the background view is.
  virtual void SetPickMode(int& mode) = 0;
  virtual void AddGenDim(QELIGenDimStorage_var storage) = 0;
  virtual void RemoveGenDim(QELIGenDimStorage_var storage) = 0;
  // flag not 0: the make-up's view joins the sheet's views too.
  virtual HRESULT AddViewMakeUp(QELIDftViewMakeUp* makeUp, int flag) = 0;
  virtual void AddView(QELIView_var view, double x, double y) = 0;
  // Format, name, comment and scale.
  virtual void DuplicatePropertiesFrom(QELISheet_var sheet) = 0;
  virtual int GetViewAddedFlag() = 0;
  virtual void SetViewAddedFlag(int& flag) = 0;
  virtual int IsCurrent() = 0;
  // The box of the generated views in sheet coordinates; answers the number of working
  // views, or 0 (and zeroes) when there is none or the box is not credible.
  virtual int GetFramePoints(double& xmin, double& ymin, double& xmax, double& ymax) = 0;
  // Empty when the sheet has no format.
  virtual QELIFormatable_var GetFormat() = 0;
  // The sheet gets its own copy of the format.
  virtual void SetFormat(QELISpecObject_var format) = 0;
  // True for third-angle projection.
  virtual int GetProjectionMethod() = 0;
  // 0 first angle, 1 third angle.
  virtual void SetProjectionMethod(int method) = 0;
};

QEL_DECLARE_HANDLE(QELISheet, QELBaseUnknown);
