// The drawing, its sheets and views in the feature tree: their children and
// texts, the look of their nodes (image, text, up-to-date and lock masks, current
// mark) and the double click that makes a view the active one.
#pragma once

#include "QELBaseUnknown.h"
#include "QELListVal.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"
#include "QELSpecTree.h"
#include "QELTrace.h"
#include "QELUnicodeString.h"

class QELCommand;
class QELPathElement;

// Data extension of "DrwDrawing": parameter and formula sets when asked for, then the
// ordinary sheets, then the detail sheets.
class QELDrawingNavig : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELListVal<QELUnicodeString> GetIdentificators();
  QELListValQELBaseUnknown_var GetChildren();
};

class QELDrawingModify : public QELNodeExtension {
  QEL_DECLARE_CLASS
 public:
  QELDrawingModify();
  HRESULT UpdateElem(QELGraphNode* node);

 private:
  QELTrace& _trace;  // the shared "QELDrwNavig" trace
  int _nodeState = 0;  // 0 nothing shown, 1 up to date, 2 not up to date, 3 unknown
};

// Data extension of "Sheet": the views other than the main and background views.
class QELSheetNavig : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELListVal<QELUnicodeString> GetIdentificators();
  QELListValQELBaseUnknown_var GetChildren();
};

class QELSheetModify : public QELNodeExtension {
  QEL_DECLARE_CLASS
 public:
  QELSheetModify();
  HRESULT UpdateElem(QELGraphNode* node);

 private:
  QELTrace& _trace;  // the shared "QELDrwNavig" trace
  int _nodeState = 0;
  bool _detailShown = false;
};

// Code extension of "View" and "DrwDetail": no children.
class QELViewNavig : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELListVal<QELUnicodeString> GetIdentificators();
  QELListValQELBaseUnknown_var GetChildren();
  QELPathElement* GetPathElement(int& output);
};

class QELViewModify : public QELNodeExtension {
  QEL_DECLARE_CLASS
 public:
  QELViewModify();
  HRESULT UpdateElem(QELGraphNode* node);

 private:
  QELTrace& _trace;  // the shared "QELDrwNavig" trace
  bool _lockShown = false;
  bool _lockNow = false;
};

class QELViewEdit : public QELExtIEdit {
  QEL_DECLARE_CLASS
 public:
  QELCommand* Activate(QELPathElement* path);
};

class QELViewMakeUpEdit : public QELExtIEdit {
  QEL_DECLARE_CLASS
 public:
  QELCommand* Activate(QELPathElement* path);
};
