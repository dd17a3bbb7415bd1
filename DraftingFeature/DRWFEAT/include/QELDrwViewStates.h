// Whether a command may change a view: its lock and whether its generated content is
// up to date with its 3D model; the scale and session-unit services of the drafting
// commands; and the availability of the drafting commands' icons. The functions are
// exported under their plain names, which the command libraries look up.
#pragma once

#include "QELTypes.h"
#include "QELListVal.h"
#include "QELVar.h"

class QELCommand;
class QELDocument;
class QELIDrawing;
class QELISheet;
class QELIView;
class QELPathElement;

// Up-to-date states: -1 nothing to test or the analysis failed, 0 out of date, 1 up to
// date, 3 the linked 3D document has no update stamp, 4 the current view is one that
// is not tested (background, unset, main, pure sketch), 5 the stamp of the linked
// Elder model cannot be read.
extern "C" {
int IsViewUpToDate(QELIView* view);
int IsSheetUpToDate(QELISheet* sheet);
int IsDrawingUpToDate(QELIDrawing* drawing);
int NotifyIfViewIsNotUpToDate(QELCommand* command, int kind, QELPathElement* path);
int ViewIsLocked(QELIView* view, int kind);
int ViewScaleConvertor(double* scale, double* numerator, double* denominator);
long GetDocumentLength(QELDocument* document);
int SessionLengthConv(double millimetres, double& converted);
int GetSessionLengthUnit(int& code, double& millimetresPerUnit);
int GetSessionAngleUnit();
const char* GetLengthUnitStr(int code, double& millimetresPerUnit);
int GetSettingsNormalization();
int EnableIcon(const char* header);
int DisableIcon(const char* header);
int EnableViewPrimaryIcons();
int DisableViewPrimaryIcons();
int EnableDraftingSecondaryIcons();
int DisableDraftingSecondaryIcons();
int CheckAndSetDraftingSecondaryIcons();
int SetUnsetDrwDressupIcons();
}

// Where the view checks read the linked model's stamp and the generated result of a
// view. A source left null reads the real one: the 3D link analyser's stamp, the
// generative view feature's shapes and generated geometry. Tests install their own.
struct QELDrwViewStateSources {
  // The status of the analyser's Get3DTimeStamp for the view's linked document
  // (0 stamp read, 1 out of date, 2 Elder model without stamp data, 3 document kind
  // without stamp, -1 unreadable) and the stamp.
  int (*timeStamp)(QELIView* view, int& stamp) = nullptr;
  // The patterns of the generated shapes of the view's generation result, in order
  // (an empty handle for a shape without pattern).
  void (*shapePatterns)(QELIView* view, QELListVal<QELBaseUnknown_var>& patterns) = nullptr;
  // 1 when the view's generation result holds generated items.
  int (*hasGeneratedItems)(QELIView* view) = nullptr;
};
void QELDrwSetViewStateSources(const QELDrwViewStateSources& sources);
