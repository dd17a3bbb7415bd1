/*
 * Builds drafting features from start-ups found in the container this extension is attached to,
 * fills their attributes, and returns them through QELDrwHandBack, which removes a feature again
 * when the caller cannot take it. Composite creators call the simple ones through Made: a drawing
 * gets its formats, a sheet gets two views with make-ups, a view gets a dress-up and possibly a
 * name, and a relation gets a control relation. On a failure inside a composite, each creator
 * discards the features it has made so far before returning. No state is kept between calls; every
 * creation reads the container again through Container().
 */
#include "QELDrwFactoryImpl.h"

#include "QELCatalog.h"
#include "QELDocument.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwServices.h"
#include "QELIDetail.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwControlRelation.h"
#include "QELIDrwDefault.h"
#include "QELIDrwDressUp.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIDrwRelation.h"
#include "QELIDrwSubscriber.h"
#include "QELIFormatable.h"
#include "QELIGenerSpec.h"
#include "QELILineicGraphicProperties.h"
#include "QELILinkableObject.h"
#include "QELIProjection.h"
#include "QELISection.h"
#include "QELISheet.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELI2DDetailFactory.h"
#include "QELIWskParmFactory.h"
#include "QELMathDirection.h"
#include "QELMathPlane.h"
#include "QELMathPoint.h"
#include "QELPrinterManager.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELTie.h"
#include "QELViewName.h"
#include "TIE_QELIDrwFactory.h"

QEL_IMPLEMENT_CLASS(QELDrwFactoryImpl, QELBaseUnknown, DataExtension, "DraftingFeature", "QELDrwCont")
QEL_TIE(QELIDrwFactory, QELDrwFactoryImpl, 6);

namespace {

// Short name for the feature object behind an interface. The helpers below reach F(feature)-> only
// after a key was obtained, and KeyOrAdd returns an empty key when F yields null.
QELSpecObject* F(QELBaseUnknown* object) { return QELSpecObject::FromObject(object); }

// The key of the attribute, added to this feature as that kind when its start-up has
// none: operators and callouts of other catalogs still take what the factory gives.
QELISpecAttrKey_var KeyOrAdd(QELBaseUnknown* object, const char* name, QELAttrKind kind) {
  QELSpecObject* feature = F(object);
  if (!feature) return {};
  // GetAttrKey hands back a reference the var must own, hence QELAdopt; the same holds for
  // AddAttribute below.
  QELISpecAttrKey_var key(feature->GetAttrKey(name), QELAdopt);
  if (!key) key = QELISpecAttrKey_var(feature->AddAttribute(name, kind, QELAttrKind::None), QELAdopt);
  return key;
}

// Fails with E_FAIL when the value is null, so a parameter that could not be created is never
// stored as an empty external link.
HRESULT StoreExternal(QELBaseUnknown* feature, const char* name, QELBaseUnknown* value) {
  QELISpecAttrKey_var key = KeyOrAdd(feature, name, QELAttrKind::External);
  return key && value ? F(feature)->SetExternalObject(key, value, 0) : E_FAIL;
}

// A reference or a component, as the attribute is declared; a list appends.
HRESULT StoreFeature(QELBaseUnknown* feature, const char* name, QELBaseUnknown* value) {
  // held is obtained by querying value, so a value that is no spec object leaves it empty and the
  // store fails with E_FAIL.
  QELISpecAttrKey_var key = KeyOrAdd(feature, name, QELAttrKind::SpecObject);
  QELISpecObject_var held(value);
  return key && held ? F(feature)->SetSpecObject(key, held, 0) : E_FAIL;
}

HRESULT StoreInteger(QELBaseUnknown* feature, const char* name, int value) {
  QELISpecAttrKey_var key = KeyOrAdd(feature, name, QELAttrKind::Integer);
  return key ? F(feature)->SetInteger(key, value, 0) : E_FAIL;
}

// Tells whether the attribute is declared, valued or not; HasValue below also needs a value to be
// set.
bool HasAttribute(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key(F(feature) ? F(feature)->GetAttrKey(name) : nullptr, QELAdopt);
  return static_cast<bool>(key);
}

bool HasValue(QELBaseUnknown* feature, const char* name) {
  QELISpecAttrKey_var key(F(feature) ? F(feature)->GetAttrKey(name) : nullptr, QELAdopt);
  return key && F(feature)->HasValue(key, 0);
}

// value starts at the fallback, so the fallback is returned whenever ReadSetting leaves value
// untouched.
int Setting(const char* key, int otherwise) {
  int value = otherwise;
  QELSettingRepository::GetRepository("DraftingOptions")->ReadSetting(key, &value);
  return value;
}

// A light make-up interface, released when done.
struct MakeUpPtr {
  QELIDftViewMakeUp* p = nullptr;
  ~MakeUpPtr() {
    if (p) p->Release();
  }
};

}  // namespace

// ---------------------------------------------------------------- hand back, discard

void QELDrwDiscard(QELISpecObject* feature) {
  // An empty or already removed feature is left alone, so cleanup paths may pass empty vars or
  // discard the same feature twice.
  QELSpecObject* made = F(feature);
  if (!made || made->IsRemoved()) return;
  made->remove(0);
}

// A null feature returns E_FAIL with nothing to discard; a null out discards the feature, since no
// caller could receive it.
HRESULT QELDrwHandBack(QELISpecObject* feature, const IID& iid, void** out) {
  if (!feature) return E_FAIL;
  if (!out) {
    QELDrwDiscard(feature);
    return E_INVALIDARG;
  }
  *out = nullptr;
  HRESULT rc = feature->QueryInterface(iid, out);
  if (FAILED(rc) || !*out) {
    // Nobody can hold the feature: it must not stay in the drawing half made.
    QELDrwDiscard(feature);
    return FAILED(rc) ? rc : E_FAIL;
  }
  // On success the caller owns the reference QueryInterface put into *out, while the local vars
  // drop theirs.
  return rc;
}

// ---------------------------------------------------------------- instantiation

QELIContainer_var QELDrwFactoryImpl::Container() { return QELIContainer_var(GetImpl()); }

// Looks the start-up up by the same string for both name and type; a missing container, a failed
// lookup or a null result all give an empty var.
QELISpecObject_var QELDrwFactoryImpl::FindStartUp(const QELUnicodeString& type) {
  QELIContainer_var container = Container();
  void* found = nullptr;
  if (!container || FAILED(QELFindStartUp("QELISpecObject", type, type, container, &found)) || !found) return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

QELISpecObject_var QELDrwFactoryImpl::Instantiate(const QELUnicodeString& type) {
  QELISpecObject_var startUp = FindStartUp(type);
  if (!startUp) return {};
  // The new feature gets an empty name and lives in the same container as its start-up.
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), Container(), 0), QELAdopt);
}

// Prefers a copy carrying the start-up's default values and falls back to a plain instance when
// the start-up offers no QELIDrwDefault or the transfer returns nothing.
QELISpecObject_var QELDrwFactoryImpl::DefaultOrInstantiate(const QELUnicodeString& type) {
  QELISpecObject_var startUp = FindStartUp(type);
  if (!startUp) return {};
  QELISpecObject_var feature;
  if (QELIDrwDefault_var defaults = startUp) feature = defaults->TransfertDefaultValue(QELUnicodeString(), Container());
  if (!feature) feature = QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), Container(), 0), QELAdopt);
  return feature;
}

// Runs one of this factory's creators, asking for QELISpecObject. A success with a null out
// becomes E_FAIL, so callers only test the returned var and read rc for the reason.
QELISpecObject_var QELDrwFactoryImpl::Made(HRESULT (QELDrwFactoryImpl::*create)(const IID&, void**), HRESULT& rc) {
  void* out = nullptr;
  rc = (this->*create)(IID_QELISpecObject, &out);
  if (FAILED(rc) || !out) {
    if (SUCCEEDED(rc)) rc = E_FAIL;
    return {};
  }
  return QELISpecObject_var(static_cast<QELISpecObject*>(out), QELAdopt);
}

HRESULT QELDrwFactoryImpl::CreateSimple(const QELUnicodeString& type, const IID& iid, void** out) {
  QELISpecObject_var feature = Instantiate(type);
  return feature ? QELDrwHandBack(feature, iid, out) : E_FAIL;
}

// ---------------------------------------------------------------- drawing and formats

HRESULT QELDrwFactoryImpl::CreateDrawing(const IID& iid, void** out) {
  // Formats are added and the subscriber connected before hand-back, so the caller receives a
  // drawing that is already complete.
  QELISpecObject_var drawing = Instantiate(DfDrawing);
  if (!drawing) return E_FAIL;
  AddFormats(drawing);
  if (QELIDrwSubscriber_var subscriber = drawing) subscriber->DoConnection();
  return QELDrwHandBack(drawing, iid, out);
}

void QELDrwFactoryImpl::AddFormats(QELISpecObject* drawing) {
  // Each standard printer form becomes one format, except forms whose query fails and roll forms.
  const int count = QELPrinterManager::GetStandardFormCount();
  for (int i = 0; i < count; ++i) {
    QELPrintForm form;
    if (FAILED(QELPrinterManager::GetStandardForm(i, form)) || form.IsRoll()) continue;
    HRESULT rc = S_OK;
    // A failed format leaves the var empty; formatable is then empty too, the discard does nothing
    // and the form is skipped.
    QELISpecObject_var format = Made(&QELDrwFactoryImpl::CreateFormat, rc);
    QELIFormatable_var formatable(format);
    if (!formatable) {
      QELDrwDiscard(format);
      continue;
    }
    formatable->SetFormatName(form.GetName());
    formatable->SetHeight(form.GetHeight());
    formatable->SetWidth(form.GetWidth());
    // The standard compared below is read only after UpdateStandard, which runs after the name and
    // size setters.
    formatable->UpdateStandard();
    formatable->SetOrientation(1);
    formatable->SetShowFormat(1);
    formatable->SetSameAsPrinter(0);
    // An ISO form adds a JIS twin, stored before the ISO format. Example: forms A (ISO), B (roll)
    // and C (not ISO) leave FormatList as A's JIS twin, A, then C; B is skipped.
    if (formatable->GetStandard() == QELUnicodeString("ISO")) {
      QELISpecObject_var twin = Made(&QELDrwFactoryImpl::CreateFormat, rc);
      if (QELIFormatable_var jis = twin) {
        jis->CopyFrom(formatable);
        jis->SetStandard(QELUnicodeString("JIS"));
        if (FAILED(StoreFeature(drawing, "FormatList", twin))) QELDrwDiscard(twin);
      } else {
        QELDrwDiscard(twin);
      }
    }
    // StoreFeature appends to the list attribute; a format the drawing refused is removed rather
    // than left loose in the container.
    if (FAILED(StoreFeature(drawing, "FormatList", format))) QELDrwDiscard(format);
  }
}

HRESULT QELDrwFactoryImpl::CreateFormat(const IID& iid, void** out) {
  QELISpecObject_var format = Instantiate(QELUnicodeString("DrwFormat"));
  if (!format) return E_FAIL;
  QELIWskParmFactory_var parameters(Container());
  // Width and height are length parameters valued at "0 mm"; a failure on either removes the
  // format, so a format never holds only one of the two.
  for (const char* name : {"FormatWidth", "FormatHeight"}) {
    QELIWskParm_var size = parameters ? parameters->CreateLength(name, 0.) : QELIWskParm_var();
    if (!size || FAILED(size->Valuate(QELUnicodeString("0 mm"))) || FAILED(StoreExternal(format, name, size))) {
      QELDrwDiscard(format);
      return E_FAIL;
    }
  }
  return QELDrwHandBack(format, iid, out);
}

// ---------------------------------------------------------------- sheet

HRESULT QELDrwFactoryImpl::CreateSheet(const IID& iid, void** out) {
  // If no sheet could be made, sheetItf is empty and the discard does nothing, leaving E_FAIL.
  QELISpecObject_var sheet = DefaultOrInstantiate(DfSheet);
  QELISheet_var sheetItf(sheet);
  if (!sheetItf) {
    QELDrwDiscard(sheet);
    return E_FAIL;
  }
  // The projection plane set on both views: origin at zero, first direction along z, second along
  // y.
  const QELMathPlane plane(QELMathPoint(0., 0., 0.), QELMathDirection(0., 0., 1.), QELMathDirection(0., 1., 0.));
  // A sheet without its main and background views breaks every reader that takes the
  // first two make-ups for them: a failed view creation fails the sheet.
  for (int type : {13, 0}) {
    MakeUpPtr makeUp;
    // Each pass makes a new view together with its make-up; makeUp.p receives a reference that
    // MakeUpPtr releases at the end of the pass.
    HRESULT rc = CreateViewWithMakeUp(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&makeUp.p));
    QELIView* rawView = nullptr;
    // A view or make-up failure here discards only the sheet; any rc that is not a failure becomes
    // E_FAIL.
    if (FAILED(rc) || !makeUp.p || FAILED(makeUp.p->GetView(rawView)) || !rawView) {
      QELDrwDiscard(sheet);
      return FAILED(rc) ? rc : E_FAIL;
    }
    // Built without QELAdopt, so the var takes its own reference and the one GetView returned is
    // released just below.
    QELIView_var view(rawView);
    rawView->Release();
    // The plane is set only on views that take a generation definition; others keep their own.
    if (QELIGenerSpec_var definition = view) definition->SetPlanProj(plane);
    makeUp.p->SetPosition(0., 0.);
    makeUp.p->SetScale(1.);
    int viewType = type;
    view->SetViewType(viewType);
    // When the sheet refuses the make-up, the view, the make-up (found through its base interface)
    // and the sheet are all removed.
    if (FAILED(sheetItf->AddViewMakeUp(makeUp.p, 1))) {
      void* base = nullptr;
      makeUp.p->QueryInterface(IID_QELBaseUnknown, &base);
      QELBaseUnknown_var makeUpObject(static_cast<QELBaseUnknown*>(base), QELAdopt);
      QELISpecObject_var makeUpFeature(makeUpObject);
      QELDrwDiscard(QELISpecObject_var(view));
      QELDrwDiscard(makeUpFeature);
      QELDrwDiscard(sheet);
      return E_FAIL;
    }
  }
  return QELDrwHandBack(sheet, iid, out);
}

// ---------------------------------------------------------------- view and its name

HRESULT QELDrwFactoryImpl::CreateView(const IID& iid, void** out) {
  // Same default-or-instantiate choice as DefaultOrInstantiate, made inline for the view start-up.
  QELISpecObject_var startUp = FindStartUp(DfView);
  if (!startUp) return E_FAIL;
  QELISpecObject_var view;
  if (QELIDrwDefault_var defaults = startUp) view = defaults->TransfertDefaultValue(QELUnicodeString(), Container());
  // The platform's sketch factory makes a sketch of the "View" start-up; here the
  // start-up is instantiated directly.
  if (!view) view = QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), Container(), 0), QELAdopt);
  QELIView_var viewItf(view);
  if (!viewItf) {
    QELDrwDiscard(view);
    return E_FAIL;
  }
  // DocStamp starts at 0; the result of the store is not checked.
  StoreInteger(view, "DocStamp", 0);
  HRESULT rc = S_OK;
  // Each view gets its own dress-up; if the dress-up cannot be made or the view refuses it, both
  // are removed.
  QELISpecObject_var dressUp = Made(&QELDrwFactoryImpl::CreateDressUp, rc);
  if (!dressUp || FAILED(viewItf->SetSpecObject(QELIDrwDressUp_var(dressUp)))) {
    QELDrwDiscard(dressUp);
    QELDrwDiscard(view);
    return E_FAIL;
  }
  // Naming runs only when the factory's document is a QELDrawing; in other documents a view is
  // handed back without a name.
  QELILinkableObject_var linkable(GetImpl());
  QELDocument* document = linkable ? linkable->GetDocument() : nullptr;
  if (document && document->IsAKindOf("QELDrawing") && FAILED(NameView(view))) {
    QELDrwDiscard(view);
    return E_FAIL;
  }
  return QELDrwHandBack(view, iid, out);
}

HRESULT QELDrwFactoryImpl::NameView(QELISpecObject* view) {
  HRESULT rc = S_OK;
  // On failure rc already holds Made's code, which CreateView turns into E_FAIL after discarding
  // the view.
  QELISpecObject_var name = Made(&QELDrwFactoryImpl::CreateViewName, rc);
  if (!name) return rc;
  // The name is discarded if it cannot be attached, so it never stays unowned in the container.
  rc = QELDrwAttachViewName(view, name);
  if (FAILED(rc)) {
    QELDrwDiscard(name);
    return rc;
  }
  QELIView_var viewItf(view);
  // A named view gets view type 12 and the line colour, type and thickness below, applied only
  // when the view supports the graphic properties interface.
  int untyped = 12;
  viewItf->SetViewType(untyped);
  if (QELILineicGraphicProperties_var graphics = viewItf) {
    graphics->SetColor(0, 102, 255);
    graphics->SetLineType(3);
    graphics->SetThickness(1);
  }
  if (QELIGenerSpec_var definition = viewItf) {
    // Each option defaults to 1 when unset, so only an explicit 0 turns off axis lines, center
    // lines or the fillet representation.
    if (Setting("GenAxisCreate", 1) == 0) definition->SetGenerationOf("QELIDrwAxisLine", 0);
    if (Setting("GenCenterCreate", 1) == 0) definition->SetGenerationOf("QELIDrwCenterLine", 0);
    if (Setting("GenFilCreate", 1) == 0) definition->SetFilletRep(0);
  }
  // Views start unlocked.
  if (QELIDrwLock_var lock = viewItf) lock->SetLock(0, "");
  return S_OK;
}

HRESULT QELDrwFactoryImpl::CreateViewName(const IID& iid, void** out) {
  QELISpecObject_var name = Instantiate(DfViewName);
  if (!name) return E_FAIL;
  QELIWskParmFactory_var parameters(Container());
  // Three string parameters fill the name: the prefix "Untyped view" and an empty ident and
  // suffix; each is stored under its capitalised attribute, and any failure removes the name.
  const struct { const char* attribute; const char* name; const char* value; } parts[] = {
      {"Prefix", "prefix", "Untyped view"}, {"Ident", "ident", ""}, {"Suffix", "suffix", ""}};
  for (const auto& part : parts) {
    QELIWskParm_var parameter = parameters ? parameters->CreateString(part.name, part.value) : QELIWskParm_var();
    if (!parameter || FAILED(StoreExternal(name, part.attribute, parameter))) {
      QELDrwDiscard(name);
      return E_FAIL;
    }
  }
  return QELDrwHandBack(name, iid, out);
}

// The dress-up is a plain instance of its start-up.
HRESULT QELDrwFactoryImpl::CreateDressUp(const IID& iid, void** out) { return CreateSimple(DfDrwDressUp, iid, out); }

// ---------------------------------------------------------------- relations

HRESULT QELDrwFactoryImpl::CreateRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4,
                                          double gap, double angle, const IID& iid, void** out) {
  QELISpecObject_var relation = Instantiate(DfRelation);
  if (!relation) return E_FAIL;
  QELIDrwRelation_var relationItf(relation);
  QELIWskParmFactory_var parameters(Container());
  // Gap and angle become real parameters stored as external attributes before the control relation
  // is made, since the control relation takes the same parameter objects.
  QELIWskParm_var gapParm = parameters ? parameters->CreateReal("Gap", gap) : QELIWskParm_var();
  QELIWskParm_var angleParm = parameters ? parameters->CreateReal("Angle", angle) : QELIWskParm_var();
  if (!relationItf || !gapParm || !angleParm || FAILED(StoreExternal(relation, "Gap", gapParm)) ||
      FAILED(StoreExternal(relation, "Angle", angleParm))) {
    QELDrwDiscard(relation);
    return E_FAIL;
  }
  void* made = nullptr;
  // The control relation takes p3 and p4 as its first two parameters and gap and angle as its last
  // two. Traced through CreateControlRelation: p3, p4 and the angle are added in role 1 and the
  // gap in role 2.
  HRESULT rc = CreateControlRelation(p3, p4, gapParm, angleParm, IID_QELIDrwControlRelation, &made);
  if (FAILED(rc) || !made) {
    QELDrwDiscard(relation);
    return FAILED(rc) ? rc : E_FAIL;
  }
  QELIDrwControlRelation_var control(static_cast<QELIDrwControlRelation*>(made), QELAdopt);
  // The attribute is added here as a component, not looked up first like the KeyOrAdd stores.
  QELISpecAttrKey_var key(F(relation)->AddAttribute("ControlRelation", QELAttrKind::Component, QELAttrKind::None),
                          QELAdopt);
  QELISpecObject_var controlFeature(control);
  if (!key || !controlFeature || FAILED(F(relation)->SetSpecObject(key, controlFeature, 0))) {
    // If control does not yield a spec object, controlFeature is empty and only the relation is
    // removed.
    QELDrwDiscard(controlFeature);
    QELDrwDiscard(relation);
    return E_FAIL;
  }
  // p1 and p2 join in role 1 and p3 and p4 in role 2; null parameters are skipped.
  for (auto [parameter, role] : {std::pair{p1, 1}, {p2, 1}, {p3, 2}, {p4, 2}})
    if (parameter) relationItf->Add(QELIWskParm_var(parameter), role);
  // Activation comes last, after the control relation is attached and the relation has all its
  // parameters.
  control->Activate();
  return QELDrwHandBack(relation, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateControlRelation(QELIWskParm* p1, QELIWskParm* p2, QELIWskParm* p3, QELIWskParm* p4,
                                                 const IID& iid, void** out) {
  QELISpecObject_var control = Instantiate(DfControlRelation);
  if (!control) return E_FAIL;
  QELIDrwControlRelation_var relation(control);
  if (!relation) {
    QELDrwDiscard(control);
    return E_FAIL;
  }
  // Role 1 goes to p1, p2 and p4 and role 2 to p3, in that order; null parameters are skipped.
  for (auto [parameter, role] : {std::pair{p1, 1}, {p2, 1}, {p4, 1}, {p3, 2}})
    if (parameter) relation->Add(QELIWskParm_var(parameter), role);
  return QELDrwHandBack(control, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateHlrViewFeature(const IID& iid, void** out) {
  return CreateSimple(QELUnicodeString("HlrViewFeat"), iid, out);
}

// ---------------------------------------------------------------- callouts

HRESULT QELDrwFactoryImpl::CreateCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) {
  // Tested in the order detail, section, projection, so a definition supporting several goes to
  // the first. A null or unmatched definition gives E_FAIL, and break callouts are never made
  // here.
  if (QELIDetail_var(definition)) return CreateDetailCallout(definition, mode, iid, out);
  if (QELISection_var(definition)) return CreateSectionCallout(definition, mode, iid, out);
  if (QELIProjection_var(definition)) return CreateProjectionCallout(definition, mode, iid, out);
  return E_FAIL;
}

// The callout interfaces do not name their operations yet; the visibility mode and
// the defining feature are the attributes their first and fourth operations set.
HRESULT QELDrwFactoryImpl::CreateTypedCallout(const QELUnicodeString& type, QELBaseUnknown* definition, int mode,
                                              QELISpecObject_var& made) {
  // The visibility mode is always stored, the defining feature only when one is given. made is set
  // only on success, so a failure leaves the caller's var untouched.
  QELISpecObject_var callout = Instantiate(type);
  if (!callout) return E_FAIL;
  if (FAILED(StoreInteger(callout, "VisibilityMode", mode)) ||
      (definition && FAILED(StoreFeature(callout, "FeatureDef", definition)))) {
    QELDrwDiscard(callout);
    return E_FAIL;
  }
  made = callout;
  return S_OK;
}

HRESULT QELDrwFactoryImpl::CreateDetailCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) {
  QELISpecObject_var callout;
  HRESULT rc = CreateTypedCallout(DfDrwDetailCallout, definition, mode, callout);
  return FAILED(rc) ? rc : QELDrwHandBack(callout, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateProjectionCallout(QELBaseUnknown* definition, int mode, const IID& iid,
                                                   void** out) {
  QELISpecObject_var callout;
  HRESULT rc = CreateTypedCallout(DfDrwProjectionCallout, definition, mode, callout);
  return FAILED(rc) ? rc : QELDrwHandBack(callout, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateSectionCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) {
  QELISpecObject_var callout;
  HRESULT rc = CreateTypedCallout(DfDrwSectionCallout, definition, mode, callout);
  if (FAILED(rc)) return rc;
  // Only start-ups that declare ArrowsAttachement are adjusted. An ANSI drawing gets 0 and profile
  // line type 3, any other standard gets 1; the store results are not checked.
  if (HasAttribute(callout, "ArrowsAttachement")) {
    const bool ansi = DRW_GET_STANDARD(QELBaseUnknown_var(callout)) == QELUnicodeString("ANSI");
    StoreInteger(callout, "ArrowsAttachement", ansi ? 0 : 1);
    if (ansi) StoreInteger(callout, "ProfileLinetype", 3);
  }
  return QELDrwHandBack(callout, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateBreakCallout(QELBaseUnknown* definition, int mode, const IID& iid, void** out) {
  QELISpecObject_var callout;
  HRESULT rc = CreateTypedCallout(DfDrwBreakCallout, definition, mode, callout);
  return FAILED(rc) ? rc : QELDrwHandBack(callout, iid, out);
}

// ---------------------------------------------------------------- view-definition operators

HRESULT QELDrwFactoryImpl::CreateOperator(const QELUnicodeString& type, bool withDefault, QELBaseUnknown* sketch,
                                          QELBaseUnknown* calloutView, const IID& iid, void** out) {
  // Only details and quick details start from default values; projections and sections are plain
  // instances.
  QELISpecObject_var op = withDefault ? DefaultOrInstantiate(type) : Instantiate(type);
  if (!op) return E_FAIL;
  // A sketch can be set only on an operator with the detail interface; projections and sections
  // always pass none.
  if (sketch) {
    QELIDetail_var detail(op);
    QELISketch_var profile(sketch);
    if (!detail || !profile || FAILED(detail->SetSketch(profile))) {
      QELDrwDiscard(op);
      return E_FAIL;
    }
  }
  // The operator follows the view that shows its callout through the reference the
  // attribute holds: the feature modeler passes that view's changes on to it.
  if (calloutView && FAILED(StoreFeature(op, "CalloutViewDef", calloutView))) {
    QELDrwDiscard(op);
    return E_FAIL;
  }
  return QELDrwHandBack(op, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateProjection(QELBaseUnknown* calloutView, const IID& iid, void** out) {
  return CreateOperator(DfProjection, false, nullptr, calloutView, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateSection(QELBaseUnknown* calloutView, const IID& iid, void** out) {
  return CreateOperator(DfSection, false, nullptr, calloutView, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid,
                                        void** out) {
  return CreateOperator(DfDetail, true, sketch, calloutView, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateQuickDetail(QELBaseUnknown* sketch, QELBaseUnknown* calloutView, const IID& iid,
                                             void** out) {
  return CreateOperator(DfQuickDetail, true, sketch, calloutView, iid, out);
}

// The sketch support is optional; when given and refused, the break view is removed.
HRESULT QELDrwFactoryImpl::CreateBreakView(QELBaseUnknown* sketchSupport, const IID& iid, void** out) {
  QELISpecObject_var breakView = Instantiate(DfDrwBreakView);
  if (!breakView) return E_FAIL;
  if (sketchSupport && FAILED(StoreFeature(breakView, "SketchSupport", sketchSupport))) {
    QELDrwDiscard(breakView);
    return E_FAIL;
  }
  return QELDrwHandBack(breakView, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateBrokenLines(QELListValQELBaseUnknown_var, QELListValQELBaseUnknown_var,
                                             const IID& iid, void** out) {
  // The feature is handed back without any content filled in.
  return CreateSimple(DfBrokenLines, iid, out);
}

// ---------------------------------------------------------------- projected geometry, patterns

// The draft catalog holds both start-ups with their "Face"; the platform here cannot
// make a start-up at run time, so a container without them gets none.
HRESULT QELDrwFactoryImpl::CreateProjectedAxis(const IID& iid, void** out) {
  // Both return E_FAIL through CreateSimple when the container lacks the start-up.
  return CreateSimple(DfProjectedAxis, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateProjectedPlane(const IID& iid, void** out) {
  return CreateSimple(DfProjectedPlane, iid, out);
}

HRESULT QELDrwFactoryImpl::CreatePatternMappingTable(const IID& iid, void** out) {
  return CreateSimple(DfPatternMappingTable, iid, out);
}
HRESULT QELDrwFactoryImpl::CreatePattern(const IID& iid, void** out) { return CreateSimple(DfPattern, iid, out); }
HRESULT QELDrwFactoryImpl::CreateHatchingPattern(const IID& iid, void** out) {
  return CreateSimple(DfHatchingPattern, iid, out);
}
HRESULT QELDrwFactoryImpl::CreateDottingPattern(const IID& iid, void** out) {
  return CreateSimple(DfDottingPattern, iid, out);
}
HRESULT QELDrwFactoryImpl::CreateColoringPattern(const IID& iid, void** out) {
  return CreateSimple(DfColoringPattern, iid, out);
}

// ---------------------------------------------------------------- make-ups

HRESULT QELDrwFactoryImpl::CreateWithMakeUp(HRESULT (QELDrwFactoryImpl::*create)(const IID&, void**), const IID& iid,
                                            void** out) {
  HRESULT rc = S_OK;
  // The view comes from the creator passed in, CreateView or Create2DDetail, and is removed again
  // if its make-up cannot be made.
  QELISpecObject_var view = Made(create, rc);
  if (!view) return rc;
  QELISpecObject_var makeUp = Made(&QELDrwFactoryImpl::CreateViewMakeUp, rc);
  if (!makeUp) {
    QELDrwDiscard(view);
    return rc;
  }
  // The make-up refers to its view through the "View" attribute; if that store fails, both are
  // removed.
  if (FAILED(StoreFeature(makeUp, "View", view))) {
    QELDrwDiscard(makeUp);
    QELDrwDiscard(view);
    return E_FAIL;
  }
  // A failed hand-back has already discarded the make-up, so only the view is left to remove here.
  rc = QELDrwHandBack(makeUp, iid, out);
  if (FAILED(rc)) QELDrwDiscard(view);
  return rc;
}

HRESULT QELDrwFactoryImpl::CreateDetailWithMakeUp(const IID& iid, void** out) {
  return CreateWithMakeUp(&QELDrwFactoryImpl::Create2DDetail, iid, out);
}

HRESULT QELDrwFactoryImpl::CreateViewWithMakeUp(const IID& iid, void** out) {
  return CreateWithMakeUp(&QELDrwFactoryImpl::CreateView, iid, out);
}

// The sketcher makes the detail from the start-up the container hands it, and fills out.
HRESULT QELDrwFactoryImpl::Create2DDetail(const IID& iid, void** out) {
  // The detail comes straight from the container's 2D detail factory in the requested interface;
  // nothing is discarded here when that factory fails.
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  QELI2DDetailFactory_var details(Container());
  if (!details || FAILED(details->Create2DDetail(iid, out, 0)) || !*out) return E_FAIL;
  return S_OK;
}

HRESULT QELDrwFactoryImpl::CreateViewMakeUp(const IID& iid, void** out) {
  QELISpecObject_var makeUp = Instantiate(DfViewMakeUp);
  if (!makeUp) return E_FAIL;
  if (QELIWskParmFactory_var parameters = Container()) {
    // Position is always reset to 0, 0; scale 1 and angle 0 are stored only when the start-up left
    // those attributes without a value. The store results are not checked.
    StoreExternal(makeUp, "X", parameters->CreateReal("X", 0.));
    StoreExternal(makeUp, "Y", parameters->CreateReal("Y", 0.));
    if (!HasValue(makeUp, "Scale")) StoreExternal(makeUp, "Scale", parameters->CreateReal("Scale", 1.));
    if (!HasValue(makeUp, "Angle")) StoreExternal(makeUp, "Angle", parameters->CreateAngle("Angle", 0.));
  }
  MakeUpPtr itf;
  // The make-up must have the make-up interface; otherwise it is removed and E_FAIL replaces any
  // code that is not a failure.
  HRESULT rc = makeUp->QueryInterface(IID_QELIDftViewMakeUp, reinterpret_cast<void**>(&itf.p));
  if (FAILED(rc) || !itf.p) {
    QELDrwDiscard(makeUp);
    return FAILED(rc) ? rc : E_FAIL;
  }
  // Frame visibility follows the ViewFrame option and defaults to 1 when it is unset.
  itf.p->SetFrameVisu(Setting("ViewFrame", 1));
  return QELDrwHandBack(makeUp, iid, out);
}
