#include "QELView.h"

#include <string>

#include "LifeCycleObject.h"
#include "QELApplicationFrame.h"
#include "QELDlgNotify.h"
#include "QELDocument.h"
#include "QELDrw3DLinkAnalizer.h"
#include "QELDrwEnv.h"
#include "QELDrwFeatTrace.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwModelUtilities.h"
#include "QELDrwServices.h"
#include "QELDrwViewReads.h"
#include "QELDrwVisuSupport.h"
#include "QELError.h"
#include "QELException.h"
#include "QELIAlias.h"
#include "QELIDftDocumentServices.h"
#include "QELIDftViewMakeUp.h"
#include "QELIDrawing.h"
#include "QELIDrwAnnotationFactory.h"
#include "QELIDrwBrokenLines.h"
#include "QELIDrwCallout.h"
#include "QELIDrwElement.h"
#include "QELIDrwFactory.h"
#include "QELIDrwLock.h"
#include "QELIDrwResult.h"
#include "QELIDrwText.h"
#include "QELIDrwTextProperties.h"
#include "QELIGenerSpec.h"
#include "QELIIsolate.h"
#include "QELIModelEvents.h"
#include "QELISketch.h"
#include "QELISpecAttrKey.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELIWskRelation.h"
#include "QELMfErrUpdate.h"
#include "QELMsgCatalog.h"
#include "QELNotification.h"
#include "QELSettingRepository.h"
#include "QELSpecObject.h"
#include "QELTrace.h"
#include "QELViewName.h"
#include "QELWskScaleFormat.h"
#include "TIE_QELIAlias.h"
#include "TIE_QELIIsolate.h"
#include "TIE_QELISpecObject.h"
#include "TIE_QELIView.h"

QEL_IMPLEMENT_CLASS(QELView, QELBaseUnknown, DataExtension, "DraftingFeature", "View")
QEL_TIE(QELIView, QELView, 6);
QEL_TIE(QELISpecObject, QELView, 6);
QEL_TIE(QELIAlias, QELView, 6);
QEL_TIE(QELIIsolate, QELView, 6);

namespace {

QELTrace& DrwErrorTrace() {
  static QELTrace trace("DRWERROR", "[DRWERROR] ", "STDERR", 1024);
  return trace;
}

bool Same(QELBaseUnknown* a, QELBaseUnknown* b) { return a && b && a->IsEqual(b); }

// A key held for the scope.
QELISpecAttrKey_var KeyOf(QELSpecObject* feature, const char* name) {
  if (!feature) return {};
  return QELISpecAttrKey_var(feature->GetAttrKey(name), QELAdopt);
}

int PositionOf(QELISpecAttrKey* key) { return key->GetKind() == QELAttrKind::List ? 1 : 0; }

bool Has(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  return key && feature->HasValue(key, PositionOf(key));
}

QELISpecObject_var FeatureAt(QELSpecObject* feature, const char* name, int position = 0) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, position)) return {};
  return QELISpecObject_var(feature->GetSpecObject(key, position), QELAdopt);
}

QELBaseUnknown_var ExternalAt(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, 0)) return {};
  return QELBaseUnknown_var(feature->GetExternalObject(key, 0), QELAdopt);
}

// A parameter held by an attribute, whether the attribute links it as an outside
// object or as a feature.
QELIWskParm_var ParameterAt(QELSpecObject* feature, const char* name) {
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key || !feature->HasValue(key, 0)) return {};
  if (key->GetKind() == QELAttrKind::External) return QELIWskParm_var(ExternalAt(feature, name));
  return QELIWskParm_var(FeatureAt(feature, name));
}

QELListVal<QELISpecObject_var> ListAt(QELSpecObject* feature, const char* name) {
  QELListVal<QELISpecObject_var> list;
  QELISpecAttrKey_var key = KeyOf(feature, name);
  if (!key) return list;
  const int size = feature->GetListSize(key);
  for (int i = 1; i <= size; ++i) {
    QELISpecObject_var element(feature->GetSpecObject(key, i), QELAdopt);
    if (element) list.Append(element);
  }
  return list;
}

// The view-name feature hands out its parts and formula by attribute name.
QELIWskParm_var NamePart(const QELIViewName_var& viewName, const char* part) {
  return QELIWskParm_var(viewName->GetParameter(part));
}

QELIWskRelation_var NameRelation(const QELIViewName_var& viewName) {
  return QELIWskRelation_var(viewName->GetParameter("Formula"));
}

void Dispatch(QELSpecObject* feature, QELNotification* notification) {
  QELIModelEvents_var events(feature);
  if (events) events->Dispatch(notification);
  notification->Release();
}

// The view's lock, shown to the user with the message of kind 2 when it is set; the
// view-state check of the command libraries answers the same way.
int LockedWithMessage(QELIView* view) {
  QELIDrwLock_var lock(view);
  int locked = 0;
  if (!lock || FAILED(lock->GetLock(locked, "")) || !locked) return 0;
  const char* catalog = "QELDrwNotifyProblem";
  QELUnicodeString title = QELMsgCatalog::BuildMessage(catalog, "ViewIsLockedTitle");
  QELUnicodeString text = QELMsgCatalog::BuildMessage(catalog, "ViewIsLockedText2");
  QELDlgNotify* window = new QELDlgNotify(QELApplicationFrame::GetFrame()->GetMainWindow(),
                                          title.ConvertToChar(), 0x8000000 | 0x100000);
  window->DisplayBlocked(text, title);
  window->RequestDelayedDestruction();
  return 1;
}

// Prefixes by view type: a catalog key, or a literal for the kinds the catalog does not
// name.
struct TypeName {
  const char* key;
  const char* literal;
  int ident;  // 0 unchanged, 1 emptied, 2 a free letter
  const char* letter;
  bool emptySuffix;
};
const TypeName TypeNames[15] = {
    {nullptr, "Background View", 0, nullptr, false},
    {"FrontView", nullptr, 1, nullptr, false},
    {"LeftView", nullptr, 1, nullptr, false},
    {"RightView", nullptr, 1, nullptr, false},
    {"TopView", nullptr, 1, nullptr, false},
    {"BottomView", nullptr, 1, nullptr, false},
    {"RearView", nullptr, 1, nullptr, false},
    {"AuxiliaryView", nullptr, 2, "A", true},
    {"IsomView", nullptr, 1, nullptr, false},
    {"SectionView", nullptr, 2, "S", false},
    {"SectionCutView", nullptr, 2, "C", false},
    {"DetailView", nullptr, 2, "D", false},
    {"View", nullptr, 0, nullptr, false},
    {nullptr, "Main View", 0, nullptr, false},
    {nullptr, "Pure Sketch", 0, nullptr, false},
};

// The name and scale text under a view: its place in view coordinates, its string, and
// the parameters whose values it shows (an empty handle shows none).
struct NameText {
  double x = 0.0;
  double y = 0.0;
  QELUnicodeString text;
  QELIWskParm_var scale;  // after the string
  QELIWskParm_var name;   // before everything
};

// Made by the view's annotation factory, so that the text is one of the view's texts and
// drawn with them: the string first, so that the scale lands at its end and the name
// at its start whatever the string holds.
HRESULT MakeNameText(QELIView* view, const NameText& text) {
  QELIDrwAnnotationFactory_var factory(view);
  QELIDrwText_var made =
      factory ? factory->CreateDrwText(text.x, text.y, QELUnicodeString()) : QELIDrwText_var();
  if (!made) return E_FAIL;
  made->SetAnchorPos(4);
  QELIDrwTextProperties_var properties(made);
  if (properties) {
    properties->SetJustification(QELDrwJustification{1});
    properties->SetFontSize(3.5);
  }
  if (text.scale) {
    made->SetString(text.text, 0, 0);
    made->InsertVariable(text.text.GetLengthInChar() + 1, text.scale, QELUnicodeString());
  }
  if (text.name) made->InsertVariable(1, text.name, QELUnicodeString());
  if (properties) properties->Refresh(QELDrwRefreshContext{0});
  return S_OK;
}

int ReadSwitch(const char* key) {
  QELSettingRepository* options = QELSettingRepository::GetRepository("DraftingOptions");
  int value = 1;
  if (options) options->ReadSetting(key, &value);
  return value;
}

}  // namespace

// --- QELISpecObject -----------------------------------------------------------------

void QELView::Update() { Update(QELBaseUnknown_var()); }

HRESULT QELView::Remove(QELISpecObject* child) {
  QELSpecObject* feature = Feature();
  if (!feature || !child) return E_INVALIDARG;
  // A callout's name texts are drawn for it alone: they go with it. The generated
  // content of the generated-view feature is released by view generation. A shown child
  // is announced deleted through the view, whose display holds its rep: the feature
  // modeler's own notice goes only where the child is connected.
  if (!feature->IsStartUp()) {
    if (QELIDrwCallout_var callout = QELIDrwCallout_var(child)) {
      for (const QELISpecObject_var& text :
           {QELISpecObject_var(callout->GetText1()), QELISpecObject_var(callout->GetText2())}) {
        QELISpecObject_var father(text ? text->GetFather() : nullptr, QELAdopt);
        if (father) father->Remove(text);
      }
    }
    QELDrwVisuSupport::DispatchDeleteIfShown(child, GetImpl());
  }
  return feature->Remove(child);
}

int QELView::Build() {
  DrwFeatTrace().TraPrint(">>> QELView::Build.");
  QELListVal<QELISpecObject_var> callouts = GetCalloutList();
  for (int i = 1; i <= callouts.Size(); ++i) Dispatch(Feature(), new QELModify(callouts[i]));
  return 0;
}

// --- QELIAlias ----------------------------------------------------------------------

HRESULT QELView::SetAlias(const QELUnicodeString& alias) {
  DrwFeatTrace().TraPrint(">>> QELView::SetAlias");
  QELSpecObject* feature = Feature();
  if (!feature) return E_FAIL;
  try {
    QELIViewName_var viewName = GetViewName();
    if (viewName) {
      QELIWskRelation_var formula = NameRelation(viewName);
      if (formula) formula->Desactivate();
      QELIWskParm_var prefix = NamePart(viewName, "Prefix"), ident = NamePart(viewName, "Ident"),
                      suffix = NamePart(viewName, "Suffix");
      if (prefix) prefix->Valuate(QELUnicodeString());
      if (suffix) suffix->Valuate(QELUnicodeString());
      if (ident) ident->Valuate(alias);
      if (formula) formula->Activate();
      return S_OK;
    }
    QELIWskParm_var name = ParameterAt(feature, "Name");
    if (name) return name->Valuate(alias);
    QELIWskParmFactory_var factory(feature);
    QELISpecAttrKey_var key = KeyOf(feature, "Name");
    if (!factory || !key) return E_FAIL;
    QELIWskParm_var created = factory->CreateString(QELUnicodeString("Name"), alias);
    if (!created) return E_FAIL;
    return feature->SetExternalObject(key, created, 0);
  } catch (QELException&) {
    DrwFeatTrace().TraPrint(">>> QELView::SetAlias      BASE ERROR");
    feature->SetName(alias);
    return S_OK;
  }
}

QELUnicodeString QELView::GetAlias() {
  DrwFeatTrace().TraPrint(">>> QELView::GetAlias");
  QELSpecObject* feature = Feature();
  if (!feature) return QELUnicodeString();
  try {
    QELIWskParm_var name = ParameterAt(feature, "Name");
    if (name) return name->Show();
  } catch (QELException&) {
    DrwFeatTrace().TraPrint("%s", std::string(44, '*').c_str());
    DrwFeatTrace().TraPrint("    ERROR during    QELView::GetAlias");
  }
  return feature->GetName();
}

// --- QELIView -----------------------------------------------------------------------

QELUnicodeString QELView::GetComment() {
  DrwFeatTrace().TraPrint("QELView::GetComment");
  QELISpecAttrKey_var key = KeyOf(Feature(), "Comment");
  return key ? Feature()->GetString(key, 0) : QELUnicodeString();
}

QELISheet_var QELView::GetSheet() {
  DrwFeatTrace().TraPrint("QELView::GetSheet");
  QELIView_var self(GetImpl());
  QELISheet* sheet = nullptr;
  if (FAILED(QELFindSheetFromView(self, sheet)) || !sheet) return {};
  return QELISheet_var(sheet, QELAdopt);
}

QELIGenerSpec_var QELView::GetGenerSpec() { return QELIGenerSpec_var(GetImpl()); }

QELIDrwDressUp_var QELView::GetDressUp() {
  DrwFeatTrace().TraPrint(">>> QELView::GetDressUp.");
  return QELIDrwDressUp_var(FeatureAt(Feature(), "DrwDressUp"));
}

QELILinkableObject_var QELView::Linked(const char* attribute) {
  QELISpecAttrKey_var key = KeyOf(Feature(), attribute);
  if (!key || !Feature()->HasValue(key, 0)) return {};
  if (key->GetKind() == QELAttrKind::External)
    return QELILinkableObject_var(ExternalAt(Feature(), attribute));
  return QELILinkableObject_var(FeatureAt(Feature(), attribute));
}

QELILinkableObject_var QELView::GetPart() {
  DrwFeatTrace().TraPrint("--> QELView::GetPart");
  if (!Has(Feature(), "Part")) return {};
  DrwFeatTrace().TraPrint("--> QELView::GetPart ON SUIT LE SETTINGS");
  try {
    return Linked("Part");
  } catch (QELException&) {
    DrwFeatTrace().TraPrint("--> QELView::GetPart - Lien non resolu");
    DrwFeatTrace().TraPrint("--> QELView::GetPart - On trappe l'exception");
    DrwErrorTrace().TraPrint(
        " DRWERROR : QELView::GetPart -----> La recuperation du document a echoue");
    return {};
  }
}

QELILinkableObject_var QELView::GetDoc() {
  // A product's default shapes are activated by the product structure, which the
  // stand-in does not have: a linked product is answered as it is.
  try {
    return Linked("Doc");
  } catch (QELException& e) {
    // A drawing read while its 3D document is missing or moved: the view answers no
    // document, and keeps its link as read, so that it is found once the file is back.
    e.Flush();
    DrwErrorTrace().TraPrint(" DRWERROR : QELView::GetDoc -----> Le document 3D est introuvable");
    return {};
  }
}

HRESULT QELView::SetComment(const QELUnicodeString& comment) {
  DrwFeatTrace().TraPrint("QELView::SetComment");
  QELISpecAttrKey_var key = KeyOf(Feature(), "Comment");
  if (!key) return E_FAIL;
  return Feature()->SetString(key, QELUnicodeString(comment.ConvertToChar()), 0);
}

void QELView::Connect(QELBaseUnknown* child) {
  QELIModelEvents_var events(Feature());
  if (events && child) events->ConnectTo(child->GetImpl() ? child->GetImpl() : child);
}

HRESULT QELView::SetSpecObject(QELIDrwDressUp_var dressUp) {
  DrwFeatTrace().TraPrint(">>> QELView::SetDressUp.");
  QELISpecAttrKey_var key = KeyOf(Feature(), "DrwDressUp");
  QELISpecObject_var asFeature(dressUp);
  if (!key || !asFeature) return E_INVALIDARG;
  HRESULT rc = Feature()->SetSpecObject(key, asFeature, 0);
  if (FAILED(rc)) return rc;
  Connect(asFeature);
  Dispatch(Feature(), new QELCreate(asFeature, Feature()));
  DrwFeatTrace().TraPrint("   > QELView::SetSpecObject OK.");
  return S_OK;
}

// The view records the linked model's update stamp as the link analyser reads it; a
// document whose stamp cannot be read records 0, as the analyser answers then.
void QELView::RefreshDocStamp() {
  QELDrw3DLinkAnalizer analyser{QELIView_var(GetImpl())};
  long stamp = 0;
  if (analyser.Get3DTimeStamp(stamp) != 0) stamp = 0;
  SetDocStamp(static_cast<int>(stamp));
}

HRESULT QELView::SetPart(QELILinkableObject_var part) {
  DrwFeatTrace().TraPrint("QELView::SetPart");
  QELISpecAttrKey_var key = KeyOf(Feature(), "Part");
  if (!key) return E_FAIL;
  if (!part) {
    const std::string banner(64, '*');
    DrwFeatTrace().TraPrint("%s", banner.c_str());
    DrwFeatTrace().TraPrint("            Linkable sur argument non recupere                  ");
    DrwFeatTrace().TraPrint("%s", banner.c_str());
  }
  HRESULT rc = part ? Feature()->SetExternalObject(key, part, 0) : Feature()->UnsetValue(key, 0);
  RefreshDocStamp();
  return rc;
}

HRESULT QELView::SetDoc(QELILinkableObject_var document) {
  if (!document) {
    DrwErrorTrace().TraPrint("DRWERROR : QELView::SetDoc : Attribut Doc KO");
    return E_INVALIDARG;
  }
  QELISpecAttrKey_var key = KeyOf(Feature(), "Doc");
  if (!key) return E_FAIL;
  QELILinkableObject_var current = GetDoc();
  if (!Same(current, document)) {
    HRESULT rc = Feature()->SetExternalObject(key, document, 0);
    if (FAILED(rc)) return rc;
  }
  RefreshDocStamp();
  return S_OK;
}

HRESULT QELView::SetViewType(int& type) {
  DrwFeatTrace().TraPrint("QELView::SetViewType");
  QELISpecAttrKey_var key = KeyOf(Feature(), "Type");
  if (!key) return E_FAIL;
  HRESULT rc = Feature()->SetInteger(key, type, 0);
  if (FAILED(rc)) return rc;
  return InitViewName(0);
}

int QELView::GetViewType() {
  DrwFeatTrace().TraPrint("QELView::GetViewType");
  QELISpecAttrKey_var key = KeyOf(Feature(), "Type");
  if (!key || !Feature()->HasValue(key, 0)) return 12;
  DrwFeatTrace().TraPrint("QELView::GetViewType type deja value");
  int type = Feature()->GetInteger(key, 0);
  if (IsPureSketch()) return type;
  QELIGenerSpec_var definition = GetGenerSpec();
  if (!definition) return type;
  if (definition->GetProjectionOperator()) type = 7;
  if (definition->GetSectionOperator()) {
    if (definition->GetSectionType() == 1) {
      DrwFeatTrace().TraPrint("QELView::GetViewType SectionCut");
      type = 10;
    } else {
      DrwFeatTrace().TraPrint("QELView::GetViewType SectionView");
      type = 9;
    }
  }
  if (definition->GetDetailOperator()) {
    DrwFeatTrace().TraPrint("QELView::GetViewType Detail view");
    type = 11;
  }
  return type;
}

QELIViewName_var QELView::GetViewName() {
  DrwFeatTrace().TraPrint("QELView::GetViewName");
  return QELIViewName_var(FeatureAt(Feature(), "ViewName"));
}

HRESULT QELView::InitViewName(int mode) {
  QELIViewName_var viewName = GetViewName();
  if (!viewName) return S_OK;
  QELIWskParm_var prefix = NamePart(viewName, "Prefix"), suffix = NamePart(viewName, "Suffix"),
                  ident = NamePart(viewName, "Ident");

  QELIDrawing_var drawing = DRW_GET_DRAWING(Feature() ? Feature()->GetDocument() : nullptr);

  int type = GetViewType();
  const TypeName& names = TypeNames[type >= 0 && type <= 14 ? type : 12];
  if (prefix)
    prefix->Valuate(names.key ? QELMsgCatalog::BuildMessage("QELView", names.key)
                              : QELUnicodeString(names.literal));
  if (ident && names.ident == 1) ident->Valuate(QELUnicodeString());
  if (ident && names.ident == 2 && ident->Show().GetLengthInChar() == 0)
    ident->Valuate(drawing ? drawing->GetNextViewIdent() : QELUnicodeString(names.letter));
  if (suffix && names.emptySuffix) suffix->Valuate(QELUnicodeString());

  if (type == 9 || type == 10) QELDrwSetViewNameFormula(QELISpecObject_var(viewName), 1);

  HRESULT rc = S_OK;
  if (drawing && type != 0 && type != 12 && type != 13 && (mode == 1 || mode == 2)) {
    QELIView_var self(GetImpl());
    // The make-up's "Scale" is a knowledge parameter: its literal is the parameter.
    QELIWskParm_var scale;
    QELIDftViewMakeUp* makeUp = nullptr;
    if (SUCCEEDED(QELFindViewMakeUp(self, makeUp)) && makeUp) {
      scale = QELIWskParm_var(GetScaleAsLiteral(makeUp));
      // Shown as the scale's ratio. The parameter reaches its drawing's standard itself:
      // a format holding the view would keep view, make-up and parameter alive.
      if (scale) {
        auto* format = new QELWskScaleFormat;
        scale->SetFormat(QELIParmFormat_var(format));
        format->Release();
      }
      makeUp->Release();
    }
    int showName = mode == 2 ? 1 : ReadSwitch("ViewName");
    int showScale = mode == 2 ? 1 : ReadSwitch("ViewScale");
    NameText text;
    // The text height on the sheet is 3.5 divided by the view's scale: a zero scale has
    // no such height, and the text is refused rather than placed at an infinite offset.
    const double value = scale ? scale->AsReal() : 1.0;
    if (value == 0.0) {
      if (QELIWskRelation_var formula = NameRelation(viewName)) formula->SetUserAccess(2);
      return E_INVALIDARG;
    }
    const double height = 3.5 / value;
    double box[4];
    QELBaseUnknown_var generated = DrwGeneratedResult(GetImpl());
    if (GetDoc() && generated && DrwGeneratedBox(generated, box)) {
      text.x = box[0] + (box[2] - box[0]) * 0.5;
      text.y = box[1] - 2 * height;
    }
    if (showScale) {
      if (showName &&
          !(DRW_GET_STANDARD(QELBaseUnknown_var(GetImpl())) == QELUnicodeString("JIS"))) {
        QELUnicodeString lineFeed("\n");
        text.text = lineFeed + QELMsgCatalog::BuildMessage("QELView", "Prefix");
      }
      text.scale = scale;
    }
    if (showName) text.name = ParameterAt(Feature(), "Name");
    rc = MakeNameText(self, text);
  }

  if (QELIWskRelation_var formula = NameRelation(viewName)) formula->SetUserAccess(2);
  return rc;
}

// The name parameter, a literal feature that answers QELIWskParm.
QELBaseUnknown_var QELView::GetNameParameter() {
  return QELBaseUnknown_var(ParameterAt(Feature(), "Name"));
}

QELListVal<QELISpecObject_var> QELView::GetCalloutList() {
  return ListAt(Feature(), "DrwCalloutList");
}

// A view shows one callout per view-definition operator: a broken view's callout, or
// the detail, section or projection callout that fits the operator.
HRESULT QELView::AddCallout(QELISpecObject_var viewOperator, int mode) {
  QELSpecObject* feature = Feature();
  if (!viewOperator) return E_INVALIDARG;
  if (!feature) return E_FAIL;
  for (const QELISpecObject_var& held : GetCalloutList()) {
    QELIDrwCallout_var callout(held);
    if (callout && Same(callout->GetFeatureDef(), viewOperator)) return S_OK;
  }
  QELIContainer_var container(feature->GetFeatContainer(), QELAdopt);
  QELIDrwFactory_var factory(container);
  QELISpecAttrKey_var key = KeyOf(feature, "DrwCalloutList");
  if (!factory || !key) return E_FAIL;
  void* made = nullptr;
  HRESULT rc = QELIDrwBrokenLines_var(viewOperator)
                   ? factory->CreateBreakCallout(viewOperator, 1, IID_QELISpecObject, &made)
                   : factory->CreateCallout(viewOperator, mode, IID_QELISpecObject, &made);
  if (FAILED(rc) || !made) return FAILED(rc) ? rc : E_FAIL;
  QELISpecObject_var callout(static_cast<QELISpecObject*>(made), QELAdopt);
  rc = feature->SetSpecObject(key, callout, 0);
  if (FAILED(rc)) {
    if (LifeCycleObject_var life = LifeCycleObject_var(callout)) life->remove(0);
    return rc;
  }
  callout->Update();  // the callout's build
  Connect(callout);
  Dispatch(feature, new QELCreate(callout, feature));
  return S_OK;
}

// The callout "belongs" to the given view when its operator is one of that view's
// definition operators: operators live in the container and the derived view only
// refers to them, so the operator's father is looked up through that reference.
HRESULT QELView::RemoveCallout(QELIView_var view) {
  if (!view) return E_INVALIDARG;
  QELListVal<QELISpecObject_var> operators = ListAt(QELSpecObject::FromObject(view), "Operator");
  for (const QELISpecObject_var& held : GetCalloutList()) {
    QELIDrwCallout_var callout(held);
    QELISpecObject_var op = callout ? callout->GetFeatureDef() : QELISpecObject_var();
    if (!op) continue;
    QELISpecObject_var father(op->GetFather(), QELAdopt);
    if (!Same(father, view) && !operators.Locate(op)) continue;
    return Remove(held);
  }
  return S_OK;
}

int QELView::Update(QELBaseUnknown_var) {
  QELSpecObject* feature = Feature();
  if (!feature) return 1;
  QELIView_var self(GetImpl());
  if (self && LockedWithMessage(self)) return 0;

  int result = 0;
  if (!IsPureSketch()) {
    if (QELIGenerSpec_var definition = GetGenerSpec()) {
      for (QELISpecObject_var op :
           {definition->GetDetailOperator(), definition->GetSectionOperator(),
            definition->GetProjectionOperator()})
        if (op) op->Update();
    }
    QELISpecObject_var generated = DrwGeneratedView(feature);
    if (!generated) {
      QELIContainer_var container(feature->GetFeatContainer(), QELAdopt);
      QELIDrwFactory_var factory(container);
      void* made = nullptr;
      if (factory && SUCCEEDED(factory->CreateHlrViewFeature(IID_QELISpecObject, &made)) && made)
        generated = QELISpecObject_var(static_cast<QELISpecObject*>(made), QELAdopt);
      QELISpecAttrKey_var key = KeyOf(feature, "HlrViewattr");
      if (!generated || !key || FAILED(feature->SetSpecObject(key, generated, 0))) {
        DrwErrorTrace().TraPrint(" DRWERROR : QELView::Update -----> no generated-view feature");
        return 1;
      }
      Connect(generated);
      Dispatch(feature, new QELCreate(generated, feature));
    }
    try {
      if (IsEnvSet("ForceDrawingUpdate")) SetDocStamp(0);
      // The generated view is computed by view generation, whose generated-view feature
      // builds the view's result (QELIDrwResult); a feature without it computes
      // nothing, which is a failed generation.
      if (!QELIDrwResult_var(generated))
        (new QELMfErrUpdate(0))->Throw(__FILE__, __LINE__, nullptr);
      generated->Update();
    } catch (QELException& e) {
      if (QELMfErrUpdate::IsAnUpdateError(e.Error())) {
        DrwErrorTrace().TraPrint(
            " DRWERROR : QELView::Update -----> Erreur MfErrUpdate dans Update HlrView");
        return 1;
      }
      DrwErrorTrace().TraPrint(
          " DRWERROR : QELView::Update -----> Erreur QELError dans Update HlrView");
      throw;
    }
  }
  if (result == 0) {
    try {
      feature->Update();
    } catch (QELException& e) {
      if (QELMfErrUpdate::IsAnUpdateError(e.Error()))
        DrwErrorTrace().TraPrint(
            " DRWERROR : QELView::Update -----> Erreur MfErrUpdate, ou en est le model???");
      else
        DrwErrorTrace().TraPrint(
            " DRWERROR : QELView::Update -----> Erreur QELError, ou en est le model???");
    }
  }
  return result;
}

HRESULT QELView::AddDimension(QELISpecObject_var dimension) {
  DrwFeatTrace().TraPrint("QELView::AddDimension");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->AddDimension(dimension) : S_OK;
}

HRESULT QELView::RemoveDimension(QELISpecObject_var dimension) {
  DrwFeatTrace().TraPrint("QELView::RemoveDimension");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->RemoveDimension(dimension) : S_OK;
}

HRESULT QELView::ListDimensions(QELListVal<QELISpecObject_var>& dimensions) {
  DrwFeatTrace().TraPrint("QELView::ListDimensions");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetDimensionList(dimensions) : S_OK;
}

HRESULT QELView::ListDimensions(QELListVal<QELISpecObject_var>& kind0,
                                QELListVal<QELISpecObject_var>& kind1,
                                QELListVal<QELISpecObject_var>& kind2,
                                QELListVal<QELISpecObject_var>& kind3) {
  DrwFeatTrace().TraPrint("QELView::ListDimensions");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->ListDimensions(kind0, kind1, kind2, kind3) : S_OK;
}

HRESULT QELView::AddText(QELISpecObject_var text) {
  DrwFeatTrace().TraPrint("--> QELView::AddText");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->AddText(text) : S_OK;
}

HRESULT QELView::RemoveText(QELISpecObject_var text) {
  DrwFeatTrace().TraPrint("--> QELView::RemoveText");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->RemoveText(text) : S_OK;
}

QELListVal<QELISpecObject_var> QELView::GetTextList() {
  DrwFeatTrace().TraPrint("--> QELView::GetTextList");
  QELIDrwDressUp_var dressUp = GetDressUp();
  return dressUp ? dressUp->GetTextList() : QELListVal<QELISpecObject_var>();
}

int QELView::IsCurrent() {
  DrwFeatTrace().TraPrint("QELView::IsCurrent");
  QELISheet_var sheet = GetSheet();
  if (!sheet) return 1;
  QELIView_var current = sheet->GetCurrentView();
  if (!current) return 1;
  return Same(current, GetImpl()) ? 1 : 0;
}

int QELView::IsPureSketch() {
  QELISpecAttrKey_var key = KeyOf(Feature(), "Type");
  if (key && Feature()->HasValue(key, 0) && Feature()->GetInteger(key, 0) == 14) return 1;
  return !GetDoc() && !DrwGeneratedView(Feature()) ? 1 : 0;
}

QELISketch_var QELView::GetSketch() { return QELISketch_var(GetImpl()); }

int QELView::GetDocStamp() {
  QELISpecAttrKey_var key = KeyOf(Feature(), "DocStamp");
  return key && Feature()->HasValue(key, 0) ? Feature()->GetInteger(key, 0) : 0;
}

HRESULT QELView::SetDocStamp(int stamp) {
  QELISpecAttrKey_var key = KeyOf(Feature(), "DocStamp");
  if (!key) return E_FAIL;
  _docStamp = stamp;
  return Feature()->SetInteger(key, stamp, 0);
}

// --- QELIIsolate --------------------------------------------------------------------

HRESULT QELView::Isolate() {
  QELSpecObject* feature = Feature();
  if (!feature || IsPureSketch()) return E_FAIL;
  // The generated curves are copied into the sketch by the generated items, whose
  // interfaces do not name that operation yet. Isolating a view that shows generated
  // geometry would lose it: refuse before anything changes.
  if (DrwGeneratedResult(GetImpl())) return E_NOTIMPL;

  QELISketch_var sketch = GetSketch();
  if (sketch) {
    const int wasOpen = sketch->IsOpenedForEdition();
    if (!wasOpen) sketch->OpenEdition();
    if (!wasOpen) sketch->CloseEdition();
  }

  // Every element of every list is isolated or, when it cannot be and points at other
  // elements, removed: none is left pointing at the result removed below.
  QELListVal<QELISpecObject_var> lists[5];
  lists[0] = GetTextList();
  ListDimensions(lists[1]);
  if (QELIDrwDressUp_var dressUp = GetDressUp()) {
    lists[2] = dressUp->GetDrwArrowList();
    lists[3] = dressUp->GetCenterLineList();
    lists[4] = dressUp->GetAreaFillList();
  }
  for (QELListVal<QELISpecObject_var>& list : lists) {
    for (int i = 1; i <= list.Size(); ++i) {
      QELIIsolate_var own(list[i]);
      if (own && SUCCEEDED(own->Isolate())) continue;
      QELIDrwElement_var element(list[i]);
      if (!element) continue;
      QELListValQELBaseUnknown_var first, second;
      if (FAILED(element->GetPointedElements(first, second)) ||
          (first.Size() == 0 && second.Size() == 0))
        continue;
      QELISpecObject_var father(list[i]->GetFather(), QELAdopt);
      if (father) father->Remove(list[i]);
    }
  }

  if (QELISpecObject_var generated = DrwGeneratedView(feature)) Remove(generated);
  for (const char* name : {"Part", "Doc"}) {
    QELISpecAttrKey_var key = KeyOf(feature, name);
    if (key) feature->UnsetValue(key, 0);
  }
  return S_OK;
}
