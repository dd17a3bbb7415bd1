// The factory of the drawing feature container: it creates the drawing root, sheets,
// views, formats, callouts and the other structural features.
#pragma once

#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

class QELIWskParm;

QEL_DEFINE_IID(QELIDrwFactory, "95B614A2-1A7C-11D3-89C4-006094B99CA3");

class QELIDrwFactory : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwFactory, QELBaseUnknown)
  // Every creating operation hands the new feature back through QueryInterface(iid,
  // out) on it; the caller owns the one reference it receives. Features given as
  // arguments may be null.
  virtual HRESULT CreateDrawing(const IID& iid, void** out) = 0;
  virtual HRESULT CreateSheet(const IID& iid, void** out) = 0;
  virtual HRESULT CreateView(const IID& iid, void** out) = 0;
  virtual HRESULT CreateViewName(const IID& iid, void** out) = 0;
  virtual HRESULT CreateDressUp(const IID& iid, void** out) = 0;
  // A position relation: p1, p2 its inputs and p3, p4 its outputs; its control
  // relation computes "Gap" from p3, p4 and "Angle".
  virtual HRESULT CreateRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4, double gap,
                                 double angle, const IID& iid, void** out) = 0;
  // Inputs p1, p2 and p4, output p3.
  virtual HRESULT CreateControlRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4,
                                        const IID& iid, void** out) = 0;
  virtual HRESULT CreateFormat(const IID& iid, void** out) = 0;
  virtual HRESULT CreateHlrViewFeature(const IID& iid, void** out) = 0;
  // The callout that fits the view definition (detail, section or projection).
  virtual HRESULT CreateCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) = 0;
  virtual HRESULT CreateDetailCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) = 0;
  virtual HRESULT CreateProjectionCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) = 0;
  virtual HRESULT CreateSectionCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) = 0;
  // calloutView: the view that shows the operator's callout.
  virtual HRESULT CreateProjection(QELBaseUnknown* calloutView, const IID& iid, void** out) = 0;
  virtual HRESULT CreateSection(QELBaseUnknown* calloutView, const IID& iid, void** out) = 0;
  virtual HRESULT CreateDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid, void** out) = 0;
  virtual HRESULT CreateQuickDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid,
                                    void** out) = 0;
  virtual HRESULT CreateProjectedAxis(const IID& iid, void** out) = 0;
  virtual HRESULT CreateProjectedPlane(const IID& iid, void** out) = 0;
  virtual HRESULT CreatePatternMappingTable(const IID& iid, void** out) = 0;
  virtual HRESULT CreatePattern(const IID& iid, void** out) = 0;
  virtual HRESULT CreateHatchingPattern(const IID& iid, void** out) = 0;
  virtual HRESULT CreateDottingPattern(const IID& iid, void** out) = 0;
  virtual HRESULT CreateColoringPattern(const IID& iid, void** out) = 0;
  // The make-up is handed back; its "View" holds the new detail or view.
  virtual HRESULT CreateDetailWithMakeUp(const IID& iid, void** out) = 0;
  virtual HRESULT CreateViewWithMakeUp(const IID& iid, void** out) = 0;
  virtual HRESULT Create2DDetail(const IID& iid, void** out) = 0;
  virtual HRESULT CreateViewMakeUp(const IID& iid, void** out) = 0;
  virtual HRESULT CreateBreakView(QELBaseUnknown* sketchSupport, const IID& iid, void** out) = 0;
  // The two lists of broken-line features are not used by the creation.
  virtual HRESULT CreateBrokenLines(QELListValQELBaseUnknown_var list1, QELListValQELBaseUnknown_var list2,
                                    const IID& iid, void** out) = 0;
  virtual HRESULT CreateBreakCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwFactory, QELBaseUnknown);
