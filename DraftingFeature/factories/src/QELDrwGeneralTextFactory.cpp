/*
 * Prepares and places text-like annotations and makes the sub-features they are built from.
 * PrepareInstance gives a component without a style a new text style, then, by kind, fills a
 * roughness symbol with empty sub-texts, empties or fills a balloon or datum symbol, and empties a
 * simple text or gives it a frame. Sub-texts, styles, frames and leaders are instantiated from
 * startups found in the context container. _leaderSymbol carries the symbol type of a removed
 * leader from PrepareInstance to PlaceWithLeader. The SetInContext steps make the standard
 * current, add the text to a view, and announce creation only for annotations linked to an Elder
 * entity.
 */
#include "QELDrwGeneralTextFactory.h"

#include <stdexcept>

#include "QELDrwFactTrace.h"
#include "QELDrwFeatureTypes.h"
#include "QELDrwServices.h"
#include "QELFont.h"
#include "QELIAnnotationStandard.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwBalloon.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwDatumTarget.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwRough.h"
#include "QELIDrwSimpleText.h"
#include "QELILineicGraphicProperties.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELISpecEvents.h"
#include "QELIView.h"
#include "QELIWskParm.h"
#include "QELIWskParmFactory.h"
#include "QELKeySetDraftCatalog.h"

namespace {

// Number of empty sub-texts PrepareInstance appends to a roughness symbol.
const int RoughnessSubTexts = 6;
// The anchor of a balloon's or datum symbol's leader on the symbol.
const int SymbolLeaderAnchor = 9;

// Only a feature answering the lineic graphic properties interface is coloured (0, 0, 0); any
// other is left as it is.
void MakeBlack(const QELBaseUnknown_var& feature) {
  if (QELILineicGraphicProperties_var properties = QELILineicGraphicProperties_var(feature))
    properties->SetColor(0, 0, 0);
}

// The platform's default font; none when the platform cannot give one, and the style
// then keeps its catalog font.
const char* DefaultFontName() {
  // A std::exception thrown by the font lookup ends as nullptr, so style creation goes on without
  // a font.
  try {
    QELFont* font = QELFont::sGetDefaultFont();
    return font ? font->GetName() : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

QELDrwGeneralTextFactory::QELDrwGeneralTextFactory(const QELBaseUnknown_var& context)
    : QELDrwGenericFactory(context) {}

// Standard name read from the context through DRW_GET_STANDARD; MakeStandardCurrent sets it as the
// parent standard.
QELUnicodeString QELDrwGeneralTextFactory::STDName() { return DRW_GET_STANDARD(GetContext()); }

// Sets this factory's standard as parent of the elder annotation container's standard; does
// nothing when the context container has no access interface, the lookup fails or it finds
// nothing.
void QELDrwGeneralTextFactory::MakeStandardCurrent() {
  QELIDrwAccessContainer_var access(GetContextContainer());
  void* found = nullptr;
  if (!access || FAILED(access->GetElderAnnotationContainer(IID_QELIAnnotationStandard, &found)) ||
      !found)
    return;
  // QELAdopt hands the reference returned through found to the handle.
  QELIAnnotationStandard_var standard(static_cast<QELIAnnotationStandard*>(found), QELAdopt);
  standard->SetParentStandard(STDName());
}

// Style step of SetInContext: the instance is not used; only the standard is made current, and the
// result is always S_OK.
HRESULT QELDrwGeneralTextFactory::ApplyStyle(const QELISpecObject_var&) {
  MakeStandardCurrent();
  return S_OK;
}

// The text is added only when the context is a view; otherwise nothing is added, and S_OK is still
// returned.
HRESULT QELDrwGeneralTextFactory::Aggregate(const QELISpecObject_var& instance) {
  if (QELIView_var view = QELIView_var(GetContext())) view->AddText(instance);
  return S_OK;
}

// An annotation is announced only once it is linked to its Elder entity: before that
// nothing could show it.
HRESULT QELDrwGeneralTextFactory::ManageModelEvents(const QELISpecObject_var& instance) {
  QELISpecAttrAccess_var access(instance);
  QELISpecAttrKey* key =
      access ? QELKeySetDraftCatalog::GetKeyDrwAnnotationComponentJeleElderElt(access) : nullptr;
  QELBaseUnknown_var elder;
  // The Elder link is the first value of the Elder attribute; with no access, key or value, elder
  // stays null and ConnectToFather connects without dispatching a creation event.
  if (key && access->HasValue(key, 0))
    elder = QELBaseUnknown_var(access->GetExternalObject(key, 0), QELAdopt);
  ConnectToFather(instance, static_cast<bool>(elder));
  return S_OK;
}

// Kinds are tested in order, so an instance answering the rough interface is handled only as a
// roughness symbol, never as a symbol or simple text.
void QELDrwGeneralTextFactory::PrepareInstance(const QELISpecObject_var& instance) {
  QELIDrwAnnotationComponent_var component(instance);
  QELIDrwTextStyle_var style = component ? component->GetTextStyle() : QELIDrwTextStyle_var();
  // Reset so a symbol type recorded for an earlier instance is not reused; TakeLeadersOff may set
  // it again below.
  _leaderSymbol = -1;
  if (component && !style) {
    style = CreateTextStyle();
    if (style) component->SetTextStyle(style);
  }
  // The six empty sub-texts are appended after any the instance already holds.
  if (QELIDrwRough_var(instance)) {
    const QELUnicodeString empty;
    for (int i = 0; i < RoughnessSubTexts; ++i) AppendSubText(instance, &empty);
  } else if (QELIDrwBalloon_var(instance) || QELIDrwDatumTarget_var(instance) ||
             QELIDrwDatumFeature_var(instance)) {
    EmptySymbol(instance);
  } else if (QELIDrwSimpleText_var(instance)) {
    EmptySimpleText(instance);
  }
}

// Creates a sub-text, sets its text when one is given, and adds it to the instance's sub-text list
// through SetSpecObject at position 0; nothing is added when either the sub-text or the list key
// is missing.
void QELDrwGeneralTextFactory::AppendSubText(const QELISpecObject_var& instance,
                                             const QELUnicodeString* text) {
  QELIDrwSubText_var subText = CreateSubText();
  QELISpecAttrAccess_var access(instance);
  QELISpecAttrKey* key =
      access ? QELKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList(access) : nullptr;
  if (!subText || !key) return;
  if (text) subText->SetText(*text);
  access->SetSpecObject(key, QELISpecObject_var(subText), 0);
}

// A balloon or datum symbol keeps its sub-texts, emptied; one without gets its own.
void QELDrwGeneralTextFactory::EmptySymbol(const QELISpecObject_var& instance) {
  QELIDrwSimpleText_var text(instance);
  // Sub-text 1 tells whether the symbol came with sub-texts; one without gets a single sub-text,
  // or two for a datum target, and its leaders are not touched.
  if (!text->GetSubText(1)) {
    AppendSubText(instance, nullptr);
    if (QELIDrwDatumTarget_var(instance)) AppendSubText(instance, nullptr);
    return;
  }
  ClearSymbolTexts(instance);
  TakeLeadersOff(instance);
}

// Clears the visible text by kind: a balloon's text, a datum target's upper and lower text, or a
// datum feature's text; other kinds are left unchanged.
void QELDrwGeneralTextFactory::ClearSymbolTexts(const QELISpecObject_var& symbol) {
  const QELUnicodeString empty;
  if (QELIDrwBalloon_var balloon = QELIDrwBalloon_var(symbol)) {
    balloon->SetText(empty);
  } else if (QELIDrwDatumTarget_var target = QELIDrwDatumTarget_var(symbol)) {
    target->SetUpText(empty);
    target->SetLowText(empty);
  } else if (QELIDrwDatumFeature_var datum = QELIDrwDatumFeature_var(symbol)) {
    datum->SetText(empty);
  }
}

// A simple text that came with sub-texts loses them; one without gets a global frame.
void QELDrwGeneralTextFactory::EmptySimpleText(const QELISpecObject_var& instance) {
  QELIDrwSimpleText_var text(instance);
  if (!text->GetSubText(1)) {
    text->SetGlobalframe(CreateFrame());
    return;
  }
  QELISpecAttrAccess_var access(instance);
  QELISpecAttrKey* key =
      access ? QELKeySetDraftCatalog::GetKeyDrwSimpleTextSubtextList(access) : nullptr;
  if (key) {
    // Texts are cleared for positions 1 to count, then values removed from count down to 1, so
    // each removal leaves the lower positions valid; with 3 sub-texts removal goes 3, 2, 1.
    const int count = access->GetListSize(key);
    const QELUnicodeString empty;
    for (int i = 1; i <= count; ++i)
      if (QELIDrwSubText_var subText = text->GetSubText(i)) subText->SetText(empty);
    for (int i = count; i >= 1; --i) access->RemoveValue(key, i);
  }
  TakeLeadersOff(instance);
}

// Records the symbol type of leader 1 for PlaceWithLeader, then calls RemoveLeader(0); without
// leader 1, _leaderSymbol keeps its value.
void QELDrwGeneralTextFactory::TakeLeadersOff(const QELISpecObject_var& instance) {
  QELIDrwEltWithLeader_var withLeader(instance);
  if (!withLeader) return;
  QELIDrwLeader_var first;
  withLeader->GetLeader(first, 1);
  if (first) _leaderSymbol = first->GetSymbolType();
  withLeader->RemoveLeader(0);
}

// Instantiates the startup of the given type in the context container; a missing startup prints
// missingTrace and yields null.
QELISpecObject_var QELDrwGeneralTextFactory::NewSubFeature(const QELUnicodeString& type,
                                                           const char* missingTrace) {
  QELISpecObject_var startUp = FindStartUp(type);
  if (!startUp) {
    DrwFactTrace().TraPrint("%s", missingTrace);
    return {};
  }
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), GetContextContainer(), 0),
                            QELAdopt);
}

// Each sub-text gets a new string parameter as its literal text when the context container is a
// parameter factory; otherwise SetLitteralText receives a null parameter.
QELIDrwSubText_var QELDrwGeneralTextFactory::CreateSubText() {
  DrwFactTrace().TraPrint("QELTextFactory::CreateSubText");
  QELIDrwSubText_var subText(NewSubFeature(DfDrwSubText, "--CreateSubText FindStartUp KO >  "));
  if (!subText) return {};
  QELIWskParmFactory_var parameters(GetContextContainer());
  QELIWskParm_var literal;
  if (parameters)
    literal =
        parameters->CreateString(QELUnicodeString("LittSubText"), QELUnicodeString("SubText"));
  subText->SetLitteralText(literal);
  return subText;
}

QELIDrwTextStyle_var QELDrwGeneralTextFactory::CreateTextStyle() {
  DrwFactTrace().TraPrint("QELTextFactory::CreateTextStyle");
  QELIDrwTextStyle_var style(
      NewSubFeature(DfDrwTextStyle, "--CreateDrwTextStyle FindStartUp KO >  "));
  // Null when no text-style startup is found.
  if (!style) return {};
  if (const char* font = DefaultFontName()) style->SetFontName(QELUnicodeString(font));
  return style;
}

// A missing startup gives a null frame: MakeBlack skips it and the cast yields null.
QELIDrwAnnFrame_var QELDrwGeneralTextFactory::CreateFrame() {
  DrwFactTrace().TraPrint("QELTextFactory::CreateFrame");
  QELISpecObject_var frame = NewSubFeature(DfDrwFrame, "--CreateFrame FindStartUp KO >  ");
  MakeBlack(frame);
  return QELIDrwAnnFrame_var(frame);
}

// Builds a black leader with the given anchor point and symbol type whose point 0 is (x, y); when
// both the position key and the events interface exist, it is connected to that attribute so
// changes to it reach the leader.
QELIDrwLeader_var QELDrwGeneralTextFactory::CreateLeader(int anchorPoint, double x, double y,
                                                         int symbolType) {
  DrwFactTrace().TraPrint("QELDrwGeneralTextFactory::CreateLeader");
  QELISpecObject_var feature = NewSubFeature(DfDrwLeader, "--CreateLeader FindStartUp KO >  ");
  QELIDrwLeader_var leader(feature);
  if (!leader) return {};
  QELISpecAttrAccess_var access(feature);
  QELISpecEvents_var events(feature);
  if (QELISpecAttrKey* position =
          access ? QELKeySetDraftCatalog::GetKeyDrwLeaderPointAssoc(access) : nullptr)
    if (events) events->ConnectToAttribute(position);
  MakeBlack(feature);
  leader->SetAnchorPoint(anchorPoint);
  leader->SetSymbolType(symbolType);
  leader->AddPoint(0, x, y);
  return leader;
}

// Call after PrepareInstance on the same instance: _leaderSymbol then holds that instance's old
// first-leader symbol type, or -1. The annotation is positioned at (x, y) and the new leader
// starts at (anchorX, anchorY).
void QELDrwGeneralTextFactory::PlaceWithLeader(const QELISpecObject_var& instance, double anchorX,
                                               double anchorY, double x, double y) {
  if (QELIDrwAnnotation_var annotation = QELIDrwAnnotation_var(instance))
    annotation->InitPosition(x, y, 0.);
  QELIDrwLeader_var leader = CreateLeader(SymbolLeaderAnchor, anchorX, anchorY, _leaderSymbol);
  QELIDrwEltWithLeader_var withLeader(instance);
  if (withLeader && leader) withLeader->AddLeader(leader);
  MakeStandardCurrent();
  if (QELIDrwAnnotationComponent_var component = QELIDrwAnnotationComponent_var(instance))
    component->Build();
  SetInContext(instance);
}
