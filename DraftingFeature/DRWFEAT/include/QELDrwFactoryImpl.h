// The drawing factory: a data extension of the drawing feature container
// ("QELDrwCont") through which every structural feature of a drawing is made. Each
// operation instantiates a start-up of the draft catalog in the container, gives the
// new feature what it needs and hands it back as the interface asked for. A creation
// that fails once its feature exists removes that feature again.
#pragma once

#include "QELBaseUnknown.h"
#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMetaClass.h"
#include "QELUnicodeString.h"

class QELIWskParm;

class QELDrwFactoryImpl : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELDrwFactoryImpl() = default;
  ~QELDrwFactoryImpl() override = default;

  // QELIDrwFactory
  HRESULT CreateDrawing(const IID& iid, void** out);
  HRESULT CreateSheet(const IID& iid, void** out);
  HRESULT CreateView(const IID& iid, void** out);
  HRESULT CreateViewName(const IID& iid, void** out);
  HRESULT CreateDressUp(const IID& iid, void** out);
  HRESULT CreateRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4, double gap,
                         double angle, const IID& iid, void** out);
  HRESULT CreateControlRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4, const IID& iid,
                                void** out);
  HRESULT CreateFormat(const IID& iid, void** out);
  HRESULT CreateHlrViewFeature(const IID& iid, void** out);
  HRESULT CreateCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out);
  HRESULT CreateDetailCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out);
  HRESULT CreateProjectionCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out);
  HRESULT CreateSectionCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out);
  HRESULT CreateProjection(QELBaseUnknown* calloutView, const IID& iid, void** out);
  HRESULT CreateSection(QELBaseUnknown* calloutView, const IID& iid, void** out);
  HRESULT CreateDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid, void** out);
  HRESULT CreateQuickDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid, void** out);
  HRESULT CreateProjectedAxis(const IID& iid, void** out);
  HRESULT CreateProjectedPlane(const IID& iid, void** out);
  HRESULT CreatePatternMappingTable(const IID& iid, void** out);
  HRESULT CreatePattern(const IID& iid, void** out);
  HRESULT CreateHatchingPattern(const IID& iid, void** out);
  HRESULT CreateDottingPattern(const IID& iid, void** out);
  HRESULT CreateColoringPattern(const IID& iid, void** out);
  HRESULT CreateDetailWithMakeUp(const IID& iid, void** out);
  HRESULT CreateViewWithMakeUp(const IID& iid, void** out);
  HRESULT Create2DDetail(const IID& iid, void** out);
  HRESULT CreateViewMakeUp(const IID& iid, void** out);
  HRESULT CreateBreakView(QELBaseUnknown* sketchSupport, const IID& iid, void** out);
  HRESULT CreateBrokenLines(QELListValQELBaseUnknown_var list1, QELListValQELBaseUnknown_var list2, const IID& iid,
                            void** out);
  HRESULT CreateBreakCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out);

 private:
  QELIContainer_var Container();
  QELISpecObject_var FindStartUp(const QELUnicodeString& type);
  QELISpecObject_var Instantiate(const QELUnicodeString& type);
  QELISpecObject_var DefaultOrInstantiate(const QELUnicodeString& type);
  // Made through this factory and asked for as a feature.
  QELISpecObject_var Made(HRESULT (QELDrwFactoryImpl::*create)(const IID&, void**), HRESULT& rc);
  HRESULT CreateSimple(const QELUnicodeString& type, const IID& iid, void** out);
  HRESULT CreateTypedCallout(const QELUnicodeString& type, QELBaseUnknown* definition, int mode,
                             QELISpecObject_var& made);
  HRESULT CreateOperator(const QELUnicodeString& type, bool withDefault, QELBaseUnknown* sketch,
                         QELBaseUnknown* calloutView, const IID& iid, void** out);
  HRESULT CreateWithMakeUp(HRESULT (QELDrwFactoryImpl::*create)(const IID&, void**), const IID& iid, void** out);
  void AddFormats(QELISpecObject* drawing);
  HRESULT NameView(QELISpecObject* view);
};

// Hands the feature back through QueryInterface(iid, out); when that fails, or out is
// null, the feature is removed from its container and the failure returned.
HRESULT QELDrwHandBack(QELISpecObject* feature, const IID& iid, void** out);
// Removes a feature that a failed creation left behind.
void QELDrwDiscard(QELISpecObject* feature);
