/*
 * Supplies test implementations of drawing interfaces, plus the attribute helpers the factory
 * tests use to read and write features. A catalog registered during static initialisation defines
 * two test start-ups. Most interfaces are tied with QEL_TIE_WHEN to IsActive or LiesInAView, so
 * they answer only after SetStandInsActive(true); the path interface is tied without a condition.
 * The classes keep their state as attributes of the feature they extend, reached through Key,
 * which adds a test-only attribute on the first write when a kind is given. Every associative
 * ComputeProcess returns the value that SetComputeResult last set and that SetStandInsActive
 * resets.
 */
#include "QELDrwFactoryStandIns.h"

#include "QELCatalog.h"
#include "QELIBuild.h"
#include "QELIDrwAnnFrame.h"
#include "QELIDrwAnnotationComponent.h"
#include "QELIDrwAssociativeOrientation.h"
#include "QELIDrwAssociativePosition.h"
#include "QELIDrwAreaFill.h"
#include "QELIDimCst.h"
#include "QELIDrwCoordDimension.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwArrow.h"
#include "QELIDrwEltInView.h"
#include "QELDrwFeatureTypes.h"
#include "QELIView.h"
#include "QELIDrwAxisLine.h"
#include "QELIDrwBalloon.h"
#include "QELIDrwCenterLine.h"
#include "QELIDrwDatumFeature.h"
#include "QELIDrwDatumTarget.h"
#include "QELIDrwEltWithLeader.h"
#include "QELIDrwGDT.h"
#include "QELIDrwLeader.h"
#include "QELIDrwRough.h"
#include "QELIDrwSimpleText.h"
#include "QELDrwSimpleText.h"
#include "QELIDrwSubText.h"
#include "QELIDrwTextStyle.h"
#include "QELIDrwThread.h"
#include "QELIPathObject.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELMathPoint2D.h"
#include "QELMetaClass.h"
#include "QELTie.h"
#include "TIE_QELIBuild.h"
#include "TIE_QELIDrwAnnFrame.h"
#include "TIE_QELIDrwAnnotationComponent.h"
#include "TIE_QELIDrwAssociativeOrientation.h"
#include "TIE_QELIDrwAssociativePosition.h"
#include "TIE_QELIDrwAreaFill.h"
#include "TIE_QELIDrwCoordDimension.h"
#include "TIE_QELIDrwDimDimension.h"
#include "TIE_QELIDrwArrow.h"
#include "TIE_QELIDrwEltInView.h"
#include "TIE_QELIDrwAxisLine.h"
#include "TIE_QELIDrwBalloon.h"
#include "TIE_QELIDrwCenterLine.h"
#include "TIE_QELIDrwDatumFeature.h"
#include "TIE_QELIDrwDatumTarget.h"
#include "TIE_QELIDrwEltWithLeader.h"
#include "TIE_QELIDrwGDT.h"
#include "TIE_QELIDrwRough.h"
#include "TIE_QELIDrwSimpleText.h"
#include "TIE_QELIDrwTextStyle.h"
#include "TIE_QELIDrwThread.h"
#include "TIE_QELIPathObject.h"

namespace drw_fact_test {

// DefineCatalog fills the catalog registered under this name.
const char* const CatalogName = "DrwFactTestCatalog.feat";

namespace {

// IsActive and LiesInAView read this flag, so every conditional tie below stays off until
// SetStandInsActive(true).
bool active = false;
// SetStandInsActive puts this back to S_OK, so a result set by one test does not reach the next.
HRESULT computeResult = S_OK;
bool IsActive(const QELBaseUnknown*) { return active; }

// The element start-up carries three attributes: "Radius", read by the line Build;
// "DrwFactTestView", whose value decides LiesInAView; and "DrwFactTestLineY", which the
// associative position uses to move its point. Both start-ups derive from DrawingFeature.
void DefineCatalog(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("DrwFactTestElement", "DrawingFeature")
      .AddAttribute("Radius", QELAttrKind::Real)
      .AddAttribute("DrwFactTestView", QELAttrKind::SpecObject)
      .AddAttribute("DrwFactTestLineY", QELAttrKind::Real);
  catalog.AddStartUp("DrwFactTestPath", "DrawingFeature");
}
// The comma expression runs the registration during static initialisation and yields a bool, which
// SetStandInsActive requires before it activates anything.
const bool registered = (QELCatalogRegistry::Register(CatalogName, &DefineCatalog), true);

// The key of the feature's attribute; a test-only attribute is added when missing.
QELISpecAttrKey_var Key(const QELBaseUnknown_var& feature, const char* name,
                        QELAttrKind kind = QELAttrKind::None) {
  // A feature without attribute access yields an empty key. Every caller treats that as failure:
  // E_FAIL, 0, an empty value or no write.
  QELISpecAttrAccess_var access(feature);
  if (!access) return {};
  QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
  // Only callers that pass a kind create the attribute. The readers pass none, so reading never
  // adds an attribute to a feature.
  if (!key && kind != QELAttrKind::None)
    key = QELISpecAttrKey_var(access->AddAttribute(name, kind, QELAttrKind::None), QELAdopt);
  return key;
}

HRESULT Append(const QELBaseUnknown_var& feature, const char* name,
               const QELBaseUnknown_var& value) {
  QELISpecAttrKey_var key = Key(feature, name);
  QELISpecObject_var item(value);
  // Key is called here without a kind, so appending to an attribute the feature lacks returns
  // E_FAIL. A value that is not a spec object fails the same way.
  return key && item ? QELISpecAttrAccess_var(feature)->SetSpecObject(key, item, 0) : E_FAIL;
}

// Positions count from 1, as in RemoveLeader and in the 1..count loops below.
HRESULT RemoveAt(const QELBaseUnknown_var& feature, const char* name, int position) {
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? QELISpecAttrAccess_var(feature)->RemoveValue(key, position) : E_FAIL;
}

// A reference to another feature, in a test-only attribute added when missing.
void SetReference(const QELBaseUnknown_var& feature, const char* name,
                  const QELBaseUnknown_var& value) {
  // Unlike SetFeature, this creates the attribute as a spec-object reference when it is missing. A
  // null value is skipped, so a null secondary leaves "DrwFactTestSecondary" without a value.
  QELISpecAttrKey_var key = Key(feature, name, QELAttrKind::SpecObject);
  QELISpecObject_var held(value);
  if (key && held) QELISpecAttrAccess_var(feature)->SetSpecObject(key, held, 0);
}

// The text of a sub-text (a test-only attribute: the stand-in keeps no parameter value).
void SetSubText(const QELBaseUnknown_var& feature, int index, const QELUnicodeString& text) {
  // Nothing is written when there is no sub-text at that position or the entry does not answer
  // QELIDrwSubText.
  if (QELIDrwSubText_var subText = QELIDrwSubText_var(FeatureAt(feature, "SubtextList", index)))
    subText->SetText(text);
}

void CountBuild(const QELBaseUnknown_var& feature) {
  // IntAt reads 0 before the first build, so the first build stores 1.
  SetInt(feature, "DrwFactTestBuilds", IntAt(feature, "DrwFactTestBuilds") + 1);
}

}  // namespace

void SetStandInsActive(bool value) {
  // Activation also requires the catalog to be registered. Resetting computeResult makes each
  // activation start from a successful compute.
  active = value && registered;
  computeResult = S_OK;
}

void SetComputeResult(HRESULT result) { computeResult = result; }

HRESULT ComputeResult() { return computeResult; }

QELISpecObject_var FeatureAt(const QELBaseUnknown_var& feature, const char* name, int position) {
  QELISpecAttrKey_var key = Key(feature, name);
  QELISpecAttrAccess_var access(feature);
  // HasValue is checked first, so an unset position gives an empty handle instead of a
  // GetSpecObject call. The object that is returned is adopted.
  if (!key || !access->HasValue(key, position)) return {};
  return QELISpecObject_var(access->GetSpecObject(key, position), QELAdopt);
}

int CountOf(const QELBaseUnknown_var& feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  // The size of a list attribute, or 0 when the feature lacks the attribute.
  return key ? QELISpecAttrAccess_var(feature)->GetListSize(key) : 0;
}

int HasValue(const QELBaseUnknown_var& feature, const char* name, int position) {
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? QELISpecAttrAccess_var(feature)->HasValue(key, position) : 0;
}

int IntAt(const QELBaseUnknown_var& feature, const char* name, int position) {
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? QELISpecAttrAccess_var(feature)->GetInteger(key, position) : 0;
}

double RealAt(const QELBaseUnknown_var& feature, const char* name, int position) {
  QELISpecAttrKey_var key = Key(feature, name);
  return key ? QELISpecAttrAccess_var(feature)->GetDouble(key, position) : 0.;
}

QELUnicodeString StringAt(const QELBaseUnknown_var& feature, const char* name) {
  QELISpecAttrKey_var key = Key(feature, name);
  // Always reads position 0, and an empty string when the attribute is missing.
  return key ? QELISpecAttrAccess_var(feature)->GetString(key, 0) : QELUnicodeString();
}

void SetFeature(const QELBaseUnknown_var& feature, const char* name,
                const QELBaseUnknown_var& value) {
  // Unlike the Set writers below, this never creates the attribute, so it writes only attributes
  // the feature already has and ignores any other name.
  QELISpecAttrKey_var key = Key(feature, name);
  if (key) QELISpecAttrAccess_var(feature)->SetSpecObject(key, QELISpecObject_var(value), 0);
}

void SetInt(const QELBaseUnknown_var& feature, const char* name, int value) {
  // An integer attribute is created on first use, which is how the test counters and flags such as
  // "DrwFactTestBuildFailed" come into being.
  if (QELISpecAttrKey_var key = Key(feature, name, QELAttrKind::Integer))
    QELISpecAttrAccess_var(feature)->SetInteger(key, value, 0);
}

void SetReal(const QELBaseUnknown_var& feature, const char* name, double value) {
  if (QELISpecAttrKey_var key = Key(feature, name, QELAttrKind::Real))
    QELISpecAttrAccess_var(feature)->SetDouble(key, value, 0);
}

void SetString(const QELBaseUnknown_var& feature, const char* name, const QELUnicodeString& value) {
  if (QELISpecAttrKey_var key = Key(feature, name, QELAttrKind::String))
    QELISpecAttrAccess_var(feature)->SetString(key, value, 0);
}

}  // namespace drw_fact_test

using namespace drw_fact_test;

// Expands to a method named Slot followed by n that only returns E_NOTIMPL.
#define DRW_FACT_SLOT(n) \
  HRESULT Slot##n() { return E_NOTIMPL; }

// What every annotation answers: its position, style, frame, build and leaders.
class DrwFactTestAnnotation : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // QELIDrwAnnotation
  HRESULT InitPosition(double x, double y, double angle) {
    // The angle is stored before SetPosition writes both coordinates, and GetOrientation reads
    // that same angle back.
    SetReal(GetImpl(), "AnnAngle", angle);
    return SetPosition(x, y);
  }
  HRESULT GetPosition(double& x, double& y) {
    x = RealAt(GetImpl(), "AnnPositionX");
    y = RealAt(GetImpl(), "AnnPositionY");
    return S_OK;
  }
  HRESULT SetPosition(double x, double y) {
    SetReal(GetImpl(), "AnnPositionX", x);
    SetReal(GetImpl(), "AnnPositionY", y);
    return S_OK;
  }
  HRESULT Move(double, double) { return E_NOTIMPL; }
  double GetOrientation() { return RealAt(GetImpl(), "AnnAngle"); }
  HRESULT SetOrientation(double) { return E_NOTIMPL; }
  HRESULT Rotate(double) { return E_NOTIMPL; }
  HRESULT GetAssociativePosition(QELIDrwAssociativePosition_var&) { return E_NOTIMPL; }
  int SetAssociativePosition(QELBaseUnknown_var, double, int, int, int) { return 0; }
  HRESULT SetAssociativePosition(QELIDrwAssociativePosition_var) { return E_NOTIMPL; }
  HRESULT GetAssociativeOrientation(QELIDrwAssociativeOrientation_var&) { return E_NOTIMPL; }
  HRESULT SetAssociativeOrientation(QELIDrwAssociativeOrientation_var) { return E_NOTIMPL; }
  // QELIDrwAnnotationComponent
  HRESULT SetTextStyle(QELIDrwTextStyle_var style) {
    SetFeature(GetImpl(), "TextStyle", QELBaseUnknown_var(style));
    return S_OK;
  }
  QELIDrwTextStyle_var GetTextStyle() {
    return QELIDrwTextStyle_var(FeatureAt(GetImpl(), "TextStyle"));
  }
  HRESULT SetOrientationReference(int) { return E_NOTIMPL; }
  int GetOrientationReference() { return 0; }
  // Also notes whether the annotation was already placed (had a father) when built.
  int Build() {
    // Counts the build, then writes 1 to "DrwFactTestPlacedAtBuild" when the feature has a father
    // and 0 when it does not; the father handle is adopted.
    CountBuild(GetImpl());
    QELISpecObject_var father(QELISpecObject_var(GetImpl())->GetFather(), QELAdopt);
    SetInt(GetImpl(), "DrwFactTestPlacedAtBuild", father ? 1 : 0);
    return 0;
  }
  int ReservedQuery() { return 0; }
  QELIDrwAnnFrame_var GetGlobalframe() {
    return QELIDrwAnnFrame_var(FeatureAt(GetImpl(), "GlobalTextFrame"));
  }
  HRESULT SetGlobalframe(QELIDrwAnnFrame_var frame) {
    SetFeature(GetImpl(), "GlobalTextFrame", QELBaseUnknown_var(frame));
    return S_OK;
  }
  HRESULT GetTextBox(QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&, QELMathPoint2D&) {
    return E_NOTIMPL;
  }
  // QELIDrwEltWithLeader
  HRESULT GetLeader(QELIDrwLeader_var& leader, int position) {
    // Positions outside 1..GetNbLeaders give an empty leader and E_FAIL without reading the list.
    // For example, with 2 leaders, position 3 returns E_FAIL.
    leader = position >= 1 && position <= GetNbLeaders()
                 ? QELIDrwLeader_var(FeatureAt(GetImpl(), "LeaderList", position))
                 : QELIDrwLeader_var();
    return leader ? S_OK : E_FAIL;
  }
  int GetNbLeaders() { return CountOf(GetImpl(), "LeaderList"); }
  HRESULT AddLeader(QELIDrwLeader_var leader) {
    return Append(GetImpl(), "LeaderList", QELBaseUnknown_var(leader));
  }
  HRESULT RemoveLeader(int position) {
    // Position 0 removes every leader, going from last to first so that the positions still to be
    // removed stay valid. Any other position removes only that entry and returns what the removal
    // returned.
    if (position != 0) return RemoveAt(GetImpl(), "LeaderList", position);
    for (int i = GetNbLeaders(); i >= 1; --i) RemoveAt(GetImpl(), "LeaderList", i);
    return S_OK;
  }
  HRESULT RemoveLeader(QELIDrwLeader_var) { return E_NOTIMPL; }
  HRESULT GetLeaderAnchorPoints(QELListPtr<QELMathPoint2D>&, QELRawCollint&) { return E_NOTIMPL; }
  QELMathPoint2D GetLeaderAnchorPoint(int) { return {}; }
  HRESULT GetAnchorLeaderDelta(QELRawColldouble&) { return E_NOTIMPL; }
  HRESULT GetAnchorLeaderDirections(QELRawColldouble&, QELListPtr<QELMathVector2D>&) {
    return E_NOTIMPL;
  }
  HRESULT SetLeadersVisualization(int) { return E_NOTIMPL; }
  int GetLeadersVisualization() { return 1; }
};

// The symbols built on the simple text (balloons, datum features and targets, roughness
// symbols, coordinate dimensions), which are not built yet: the simple text's own
// operations are the real ones; their own operations keep what they are told, and a
// build only counts itself.
class DrwFactTestSimpleText : public QELDrwSimpleText {
  QEL_DECLARE_CLASS
 public:
  // Also notes whether the symbol was already placed (had a father) when built.
  int Build() override {
    CountBuild(GetImpl());
    // Same rule as the annotation build: 1 with a father and 0 without, with the father handle
    // adopted.
    QELISpecObject_var father(QELISpecObject_var(GetImpl())->GetFather(), QELAdopt);
    SetInt(GetImpl(), "DrwFactTestPlacedAtBuild", father ? 1 : 0);
    return 0;
  }
  // The balloon's, datum feature's and roughness symbol's text: that of sub-text 1.
  HRESULT SetText(const QELUnicodeString& text) {
    // Sub-text 1 holds the main text. SetUpText forwards here, and SetLowText writes sub-text 2.
    SetSubText(GetImpl(), 1, text);
    return S_OK;
  }
  DRW_FACT_SLOT(39)
  DRW_FACT_SLOT(40)
  DRW_FACT_SLOT(41)
  DRW_FACT_SLOT(42)
  DRW_FACT_SLOT(43)
  DRW_FACT_SLOT(44)
  HRESULT SetUpText(const QELUnicodeString& text) { return SetText(text); }
  HRESULT SetLowText(const QELUnicodeString& text) {
    SetSubText(GetImpl(), 2, text);
    return S_OK;
  }
  // Stored as given, with no range check.
  HRESULT SetHasDiameter(int hasDiameter) {
    SetInt(GetImpl(), "HasDiameter", hasDiameter);
    return S_OK;
  }
  // These reads return empty strings whatever was set, so tests read the sub-text features
  // instead.
  QELUnicodeString GetUpText() { return {}; }
  QELUnicodeString GetLowText() { return {}; }
};

// The balloon, datum feature and datum target classes add nothing of their own; each exists so
// that its own interface can be tied to it below.
class DrwFactTestBalloon : public DrwFactTestSimpleText {
  QEL_DECLARE_CLASS
};
class DrwFactTestDatumFeature : public DrwFactTestSimpleText {
  QEL_DECLARE_CLASS
};
class DrwFactTestDatumTarget : public DrwFactTestSimpleText {
  QEL_DECLARE_CLASS
};
// The roughness codes, out-of-range values stored as 1 as the symbol does.
class DrwFactTestRough : public DrwFactTestSimpleText {
  QEL_DECLARE_CLASS
 public:
  // Type and contact area accept 1 to 4, and mode accepts 0 to 8. For example, SetRoughType(5)
  // stores 1 and SetRoughMode(0) stores 0.
  HRESULT SetRoughType(int type) { return Store("RoughType", type, 1, 4); }
  int GetRoughType() { return IntAt(GetImpl(), "RoughType"); }
  HRESULT SetRoughContactArea(int area) { return Store("RoughContactArea", area, 1, 4); }
  int GetRoughContactArea() { return IntAt(GetImpl(), "RoughContactArea"); }
  HRESULT SetRoughMode(int mode) { return Store("RoughMode", mode, 0, 8); }
  int GetRoughMode() { return IntAt(GetImpl(), "RoughMode"); }

 private:
  HRESULT Store(const char* name, int value, int low, int high) {
    // An out-of-range value becomes 1 rather than the nearest bound, and the call still returns
    // S_OK.
    SetInt(GetImpl(), name, value >= low && value <= high ? value : 1);
    return S_OK;
  }
};

// Position, leaders and build come from DrwFactTestAnnotation; the GDT methods here return only 0
// or E_NOTIMPL.
class DrwFactTestGDT : public DrwFactTestAnnotation {
  QEL_DECLARE_CLASS
 public:
  int GetGDTRowNumber() { return 0; }
  int GetGDTReferenceNumber(int) { return 0; }
  HRESULT SetGDTToleranceType(int, int) { return E_NOTIMPL; }
  HRESULT SetGDTTolerance(int, int, QELUnicodeString, int) { return E_NOTIMPL; }
  HRESULT AddGDTReference(int, QELUnicodeString, int) { return E_NOTIMPL; }
  HRESULT SetGDTReference(int, int, const QELUnicodeString&, const int&) { return E_NOTIMPL; }
  HRESULT DelGDTReference(int, int) { return E_NOTIMPL; }
  int GetGDTToleranceType(int) { return 0; }
  HRESULT GetGDTTolerance(int, int&, QELUnicodeString&, int&) { return E_NOTIMPL; }
  HRESULT GetGDTReference(int, int, QELUnicodeString&, int&) { return E_NOTIMPL; }
  HRESULT GetHVPosition(int&, int&) { return E_NOTIMPL; }
  HRESULT SetHVPosition(int, int) { return E_NOTIMPL; }
};

// The dress-up lines: references in "EltList"; a centre line or thread builds when its
// reference stands for a circle of radius above 0.001, and reports a failed build from
// then on.
class DrwFactTestLine : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT AddReference(QELISpecObject_var element) {
    // A null element is accepted and ignored. An element already in "EltList" (by IsEqual) is not
    // appended again, so the list holds each reference once.
    if (!element) return S_OK;
    for (int i = 1; i <= CountOf(GetImpl(), "EltList"); ++i)
      if (FeatureAt(GetImpl(), "EltList", i)->IsEqual(element)) return S_OK;
    return Append(GetImpl(), "EltList", QELBaseUnknown_var(element));
  }
  HRESULT RemoveReference(QELISpecObject_var) {
    return CountOf(GetImpl(), "EltList") ? RemoveAt(GetImpl(), "EltList", 1) : S_OK;
  }
  HRESULT GetReferences(QELListVal<QELISpecObject_var>& references) {
    // The caller's list is emptied first, so its old contents never mix with the result.
    references.RemoveAll();
    for (int i = 1; i <= CountOf(GetImpl(), "EltList"); ++i)
      references.Append(FeatureAt(GetImpl(), "EltList", i));
    return S_OK;
  }
  DRW_FACT_SLOT(03)
  HRESULT GetAxisLineInfo() { return E_NOTIMPL; }
  DRW_FACT_SLOT(04)
  DRW_FACT_SLOT(05)
  DRW_FACT_SLOT(06)
  DRW_FACT_SLOT(07)
  HRESULT SetDirectionReference(QELISpecObject_var element) {
    SetFeature(GetImpl(), "DirectionRefElt", QELBaseUnknown_var(element));
    return S_OK;
  }
  HRESULT GetDirectionReference(QELISpecObject_var& element) {
    element = FeatureAt(GetImpl(), "DirectionRefElt");
    return S_OK;
  }
  DRW_FACT_SLOT(08)
  DRW_FACT_SLOT(09)
  HRESULT GetBuildStatus() { return IntAt(GetImpl(), "DrwFactTestBuildFailed") ? E_FAIL : S_OK; }
  DRW_FACT_SLOT(11)
  DRW_FACT_SLOT(12)
  DRW_FACT_SLOT(13)
  HRESULT SetThreadParameters(int quadrant, int threadType) {
    // The thread type is always stored, but the quadrant only when it lies in 0..4. An
    // out-of-range quadrant keeps the earlier value, or leaves none.
    SetInt(GetImpl(), "ThreadType", threadType);
    if (quadrant >= 0 && quadrant <= 4) SetInt(GetImpl(), "Quadrant", quadrant);
    return S_OK;
  }
  DRW_FACT_SLOT(15)
  int Build() {
    CountBuild(GetImpl());
    QELISpecObject_var reference = FeatureAt(GetImpl(), "EltList", 1);
    // Only features whose type is not DrwAxisLine need a circle. With no first reference, or a
    // "Radius" of at most 0.001, the build is marked failed: 0.001 fails and 0.002 passes. Build
    // itself always returns 0, so a failure shows only through GetBuildStatus.
    bool centred = QELISpecObject_var(GetImpl())->GetType() != QELUnicodeString("DrwAxisLine");
    if (centred && (!reference || RealAt(reference, "Radius") <= 0.001))
      SetInt(GetImpl(), "DrwFactTestBuildFailed", 1);
    return 0;
  }
};

// The three line kinds share DrwFactTestLine; separate classes let each interface be tied to its
// own feature type.
class DrwFactTestAxisLine : public DrwFactTestLine {
  QEL_DECLARE_CLASS
};
class DrwFactTestCenterLine : public DrwFactTestLine {
  QEL_DECLARE_CLASS
};
class DrwFactTestThread : public DrwFactTestLine {
  QEL_DECLARE_CLASS
};


// What associative positions and orientations share: the reference, the view and the
// point they were given, and the update flag of their last computation.
class DrwFactTestAssociative : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELISpecObject_var GetReferenceElement() { return FeatureAt(GetImpl(), "DrwFactTestReference"); }
  // Wobbly once a test sets "DrwFactTestWobbly".
  unsigned char IsWobbly() { return IntAt(GetImpl(), "DrwFactTestWobbly") != 0; }
  HRESULT ComputeProcess(QELBaseUnknown* primary, QELBaseUnknown* secondary, const double* point,
                         int updateShift) {
    // A null primary or secondary leaves its attribute unset, and a null point keeps any earlier
    // coordinates. Whatever the inputs, the call returns the value SetComputeResult last set.
    SetReference(GetImpl(), "DrwFactTestReference", QELBaseUnknown_var(primary));
    SetReference(GetImpl(), "DrwFactTestSecondary", QELBaseUnknown_var(secondary));
    SetInt(GetImpl(), "DrwFactTestUpdateShift", updateShift);
    if (point) {
      SetReal(GetImpl(), "DrwFactTestX", point[0]);
      SetReal(GetImpl(), "DrwFactTestY", point[1]);
    }
    return ComputeResult();
  }
  HRESULT SetReferenceView(const QELIView_var& view) {
    // Keeps the view chosen by the factory in "DrwFactTestView", where the tests compare it with
    // the fixture's view.
    SetReference(GetImpl(), "DrwFactTestView", QELBaseUnknown_var(view));
    return S_OK;
  }
  HRESULT UpdateProcess() { return E_NOTIMPL; }
  HRESULT ValidateModelTree() { return E_NOTIMPL; }
};

class DrwFactTestAssocPosition : public DrwFactTestAssociative {
  QEL_DECLARE_CLASS
 public:
  // For example, a stored point (3, 4) with a reference whose "DrwFactTestLineY" is 1 gives (3,
  // 1). Without that value the stored point is returned, or (0, 0) if none was stored.
  HRESULT GetPosition(double& x, double& y) {
    x = RealAt(GetImpl(), "DrwFactTestX");
    y = RealAt(GetImpl(), "DrwFactTestY");
    // A reference that stands for the horizontal line y = "DrwFactTestLineY" takes the
    // point onto itself.
    if (QELISpecObject_var reference = GetReferenceElement();
        reference && HasValue(reference, "DrwFactTestLineY"))
      y = RealAt(reference, "DrwFactTestLineY");
    return S_OK;
  }
  // Behaviour and mode are stored and returned as given, with no range check, and read 0 when
  // never set.
  int GetPositioningBehavior() { return IntAt(GetImpl(), "DrwFactTestBehavior"); }
  HRESULT SetPositioningBehavior(int behavior) {
    SetInt(GetImpl(), "DrwFactTestBehavior", behavior);
    return S_OK;
  }
  double GetRelativeShift() { return 0.; }
  HRESULT SetRelativeShift(double) { return E_NOTIMPL; }
  int GetProjectingMode() { return IntAt(GetImpl(), "DrwFactTestMode"); }
  HRESULT SetProjectingMode(int mode) {
    SetInt(GetImpl(), "DrwFactTestMode", mode);
    return S_OK;
  }
  HRESULT ComputeReferenceToMarkupable(QELIDrwMarkupable_var&) { return E_NOTIMPL; }
  HRESULT ComputeObjectToMarkupable(QELBaseUnknown*, QELIDrwMarkupable**) { return E_NOTIMPL; }
  HRESULT GetReferences(QELISpecObject**, QELISpecObject**) { return E_NOTIMPL; }
};

class DrwFactTestAssocOrientation : public DrwFactTestAssociative {
  QEL_DECLARE_CLASS
 public:
  HRESULT SetPointElemCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetPointViewCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetPointSheetCriteria(const QELMathPoint2D&, double) { return E_NOTIMPL; }
  HRESULT SetViewElemCriteria(double, double) { return E_NOTIMPL; }
  HRESULT SetSheetElemCriteria(double, double) { return E_NOTIMPL; }
  // Returns 1 and leaves both lists untouched.
  int GetResult(QELListPtr<QELMathPoint2D>&, QELListPtr<QELMathDirection2D>&) { return 1; }
  HRESULT ComputeReferenceToOrientable(QELIDrwOrientable_var&) { return E_NOTIMPL; }
};

// An arrow: its points, positions, style and length in the arrow's attributes.
class DrwFactTestArrow : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Coordinates that were never set read 0. The setters ignore their third argument.
  HRESULT GetBottomPoint(double& x, double& y) { return Point("XBottom", "YBottom", x, y); }
  void SetBottomPoint(double x, double y, QELBaseUnknown*) {
    SetReal(GetImpl(), "XBottom", x);
    SetReal(GetImpl(), "YBottom", y);
  }
  HRESULT GetHeadPoint(double& x, double& y) { return Point("XHead", "YHead", x, y); }
  void SetHeadPoint(double x, double y, QELBaseUnknown*) {
    SetReal(GetImpl(), "XHead", x);
    SetReal(GetImpl(), "YHead", y);
  }
  QELIDrwAssociativePosition_var GetBottomAssocPos() {
    return QELIDrwAssociativePosition_var(FeatureAt(GetImpl(), "BottomAssocPos"));
  }
  QELIDrwAssociativePosition_var GetHeadAssocPos() {
    return QELIDrwAssociativePosition_var(FeatureAt(GetImpl(), "HeadAssocPos"));
  }
  HRESULT SetBottomAssocPos(QELIDrwAssociativePosition_var position) {
    SetFeature(GetImpl(), "BottomAssocPos", QELBaseUnknown_var(position));
    return S_OK;
  }
  HRESULT SetHeadAssocPos(QELIDrwAssociativePosition_var position) {
    SetFeature(GetImpl(), "HeadAssocPos", QELBaseUnknown_var(position));
    return S_OK;
  }
  int GetArrowStyle() { return IntAt(GetImpl(), "ArrowStyle"); }
  HRESULT SetArrowStyle(int style) {
    SetInt(GetImpl(), "ArrowStyle", style);
    return S_OK;
  }
  double GetArrowLength() { return RealAt(GetImpl(), "ArrowLength"); }
  HRESULT SetArrowLength(double length) {
    SetReal(GetImpl(), "ArrowLength", length);
    return S_OK;
  }
  int Build() {
    // Only counts the build; an arrow has no failure flag.
    CountBuild(GetImpl());
    return 0;
  }

 private:
  HRESULT Point(const char* xName, const char* yName, double& x, double& y) {
    x = RealAt(GetImpl(), xName);
    y = RealAt(GetImpl(), yName);
    return S_OK;
  }
};

// A picked element given a view in its test attribute "DrwFactTestView" lies in that
// view; the others answer no view interface, as before.
static bool LiesInAView(const QELBaseUnknown* object) {
  // Needs both activation and a value in "DrwFactTestView". The const_cast only lets the object be
  // wrapped for that attribute lookup.
  return active && HasValue(QELBaseUnknown_var(const_cast<QELBaseUnknown*>(object)),
                            "DrwFactTestView") != 0;
}
class DrwFactTestElementInView : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // LiesInAView has already required this attribute to hold a value before this interface can be
  // reached.
  QELIView_var GetParentView() { return QELIView_var(FeatureAt(GetImpl(), "DrwFactTestView")); }
};

class DrwFactTestPath : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetPath(QELIUnknownList** path) {
    // The out pointer is set to null when one is given and the call always fails, so a lookup
    // through this object never yields a path.
    if (path) *path = nullptr;
    return E_FAIL;
  }
};

// Each QEL_IMPLEMENT_CLASS names the base class, the extension kind and the feature types the
// class extends. Each QEL_TIE_WHEN ties an interface to the class only while its condition
// function returns true.
QEL_IMPLEMENT_CLASS(DrwFactTestAnnotation, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwGDT")
QEL_TIE_WHEN(QELIDrwAnnotationComponent, DrwFactTestAnnotation, 5, &IsActive);
QEL_TIE_WHEN(QELIDrwEltWithLeader, DrwFactTestAnnotation, 5, &IsActive);
// The simple-text class extends all four symbol types for the simple-text and leader interfaces;
// each subclass below adds one type's own interface.
QEL_IMPLEMENT_CLASS(DrwFactTestSimpleText, QELDrwSimpleText, DataExtension,
                    "DraftingFeatureTests", "DrwBalloon", "DrwDatumFeature", "DrwDatumTarget",
                    "DrwRough")
QEL_TIE_WHEN(QELIDrwSimpleText, DrwFactTestSimpleText, 5, &IsActive);
QEL_TIE_WHEN(QELIDrwEltWithLeader, DrwFactTestSimpleText, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestBalloon, DrwFactTestSimpleText, DataExtension,
                    "DraftingFeatureTests", "DrwBalloon")
QEL_TIE_WHEN(QELIDrwBalloon, DrwFactTestBalloon, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestDatumFeature, DrwFactTestSimpleText, DataExtension,
                    "DraftingFeatureTests", "DrwDatumFeature")
QEL_TIE_WHEN(QELIDrwDatumFeature, DrwFactTestDatumFeature, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestDatumTarget, DrwFactTestSimpleText, DataExtension,
                    "DraftingFeatureTests", "DrwDatumTarget")
QEL_TIE_WHEN(QELIDrwDatumTarget, DrwFactTestDatumTarget, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestRough, DrwFactTestSimpleText, DataExtension, "DraftingFeatureTests",
                    "DrwRough")
QEL_TIE_WHEN(QELIDrwRough, DrwFactTestRough, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestGDT, DrwFactTestAnnotation, CodeExtension, "DraftingFeatureTests",
                    "DrwGDT")
QEL_TIE_WHEN(QELIDrwGDT, DrwFactTestGDT, 5, &IsActive);
// DrwFactTestLine names no feature type and has no tie; only its subclasses are reachable through
// interfaces.
QEL_IMPLEMENT_CLASS(DrwFactTestLine, QELBaseUnknown, CodeExtension, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwFactTestAxisLine, DrwFactTestLine, CodeExtension, "DraftingFeatureTests",
                    "DrwAxisLine")
QEL_TIE_WHEN(QELIDrwAxisLine, DrwFactTestAxisLine, 5, &IsActive);
QEL_TIE_WHEN(QELIBuild, DrwFactTestAxisLine, 5, &IsActive);
// DrwThread is extended both here and by DrwFactTestThread. A thread therefore answers
// QELIDrwCenterLine and QELIBuild through this class and QELIDrwThread through its own.
QEL_IMPLEMENT_CLASS(DrwFactTestCenterLine, DrwFactTestLine, CodeExtension, "DraftingFeatureTests",
                    "DrwCenterLine", "DrwThread")
QEL_TIE_WHEN(QELIDrwCenterLine, DrwFactTestCenterLine, 5, &IsActive);
QEL_TIE_WHEN(QELIBuild, DrwFactTestCenterLine, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestThread, DrwFactTestLine, CodeExtension, "DraftingFeatureTests",
                    "DrwThread")
QEL_TIE_WHEN(QELIDrwThread, DrwFactTestThread, 5, &IsActive);
// Tied with no condition, so a DrwFactTestPath answers the path interface even while the flag is
// off.
QEL_IMPLEMENT_CLASS(DrwFactTestPath, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwFactTestPath")
QEL_TIE(QELIPathObject, DrwFactTestPath, 5);
// DrwFactTestAssociative is likewise reached only through its two subclasses.
QEL_IMPLEMENT_CLASS(DrwFactTestAssociative, QELBaseUnknown, CodeExtension, "DraftingFeatureTests")
QEL_IMPLEMENT_CLASS(DrwFactTestAssocPosition, DrwFactTestAssociative, CodeExtension,
                    "DraftingFeatureTests", "DrwAssociativePosition")
QEL_TIE_WHEN(QELIDrwAssociativePosition, DrwFactTestAssocPosition, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestAssocOrientation, DrwFactTestAssociative, CodeExtension,
                    "DraftingFeatureTests", "DrwAssociativeOrientation")
QEL_TIE_WHEN(QELIDrwAssociativeOrientation, DrwFactTestAssocOrientation, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestArrow, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwArrow")
QEL_TIE_WHEN(QELIDrwArrow, DrwFactTestArrow, 5, &IsActive);
// Tied on LiesInAView instead of IsActive, so a DrwFactTestElement answers QELIDrwEltInView only
// when it holds a view.
QEL_IMPLEMENT_CLASS(DrwFactTestElementInView, QELBaseUnknown, CodeExtension,
                    "DraftingFeatureTests", "DrwFactTestElement")
QEL_TIE_WHEN(QELIDrwEltInView, DrwFactTestElementInView, 5, &LiesInAView);

// An area fill: the elements of its contours, in the order given, in
// "DrwFactTestContour"; how many contours it was given in "DrwFactTestContours".
class DrwFactTestAreaFill : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  void SetPattern(QELISpecObject_var pattern) {
    SetFeature(GetImpl(), "AreaFillPattern", QELBaseUnknown_var(pattern));
  }
  QELISpecObject_var GetPattern() { return FeatureAt(GetImpl(), "AreaFillPattern"); }
  void AddContour(const QELListVal<QELISpecObject_var>& contour) {
    // The list attribute is created on first use as a list of spec objects, and every contour goes
    // into that one list. For example, contours of 2 and then 3 elements give 5 elements in
    // GetExternalContour and a "DrwFactTestContours" of 2.
    QELISpecAttrAccess_var access(GetImpl());
    QELISpecAttrKey_var key(access->GetAttrKey("DrwFactTestContour"), QELAdopt);
    if (!key)
      key = QELISpecAttrKey_var(
          access->AddAttribute("DrwFactTestContour", QELAttrKind::List, QELAttrKind::SpecObject),
          QELAdopt);
    for (const QELISpecObject_var& element : contour) access->SetSpecObject(key, element, 0);
    SetInt(GetImpl(), "DrwFactTestContours", IntAt(GetImpl(), "DrwFactTestContours") + 1);
  }
  QELListVal<QELISpecObject_var> GetExternalContour() {
    QELListVal<QELISpecObject_var> elements;
    for (int i = 1; i <= CountOf(GetImpl(), "DrwFactTestContour"); ++i)
      elements.Append(FeatureAt(GetImpl(), "DrwFactTestContour", i));
    return elements;
  }
  // No internal contours are ever reported: the count is 0 and the list is empty.
  int GetNumberOfInternalContour() { return 0; }
  QELListVal<QELISpecObject_var> GetInternalContour(int) { return {}; }
};

QEL_IMPLEMENT_CLASS(DrwFactTestAreaFill, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwAreaFill")
QEL_TIE_WHEN(QELIDrwAreaFill, DrwFactTestAreaFill, 5, &IsActive);

// A dimension and a coordinate dimension, for the tests that only need one to exist
// (what makes them belongs to the dimension model).
class DrwFactTestDimension : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Only GetDimType reads state, returning 0 when "DrwFactTestDimType" is unset. Every other
  // method gives an empty answer or does nothing.
  QELIView_var GetView() { return {}; }
  int GetDimType() { return IntAt(GetImpl(), "DrwFactTestDimType"); }
  QELIDimCst_var GetConstraint() { return {}; }
  int GetViewMode() { return 0; }
  QELIDrwDimExtensionLine_var GetExtensionLine() { return {}; }
  QELIDrwDimDimensionLine_var GetDimensionLine() { return {}; }
  QELIDrwDimValue_var GetValue() { return {}; }
  int GetSymmetryMode() { return 0; }
  void SetSymmetryMode(int) {}
  void SetConstraint(QELIDimCst_var) {}
  void SetPosition(const double*) {}
  void SetViewMode(int) {}
  void SetDimensionPosition(QELMathPoint2D) {}
  void SetValuePosition(QELMathPoint2D, int) {}
  void SetOverrunFromPoint(QELMathPoint2D) {}
  void SetValueOffsets(double, double) {}
  void TransferToView(QELIView_var) {}
  void MoveDimLine(const double*) {}
  void GetValuePoint(QELMathPoint2D&, int) {}
  void ResetValuePosition() {}
  void ShowDualValue() {}
  void HideDualValue() {}
  void SetAngleSector(int) {}
  void GetAngleSector(int&) {}
  void SetAlphaNumTolerance(QELUnicodeString, QELUnicodeString, int, int) {}
  int SetNumTolerance(double, double, int, int) { return 0; }
  void ClearTolerance() {}
  HRESULT RecreateOnElements(QELAnnAnnotable**, int, int) { return E_NOTIMPL; }
};

class DrwFactTestCoordDimension : public DrwFactTestSimpleText {
  QEL_DECLARE_CLASS
 public:
  // The dimensioned position is whatever the inherited GetPosition returns.
  void GetDimensionedPosition(double& x, double& y) { GetPosition(x, y); }
};

QEL_IMPLEMENT_CLASS(DrwFactTestDimension, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwDimension")
QEL_TIE_WHEN(QELIDrwDimDimension, DrwFactTestDimension, 5, &IsActive);
QEL_IMPLEMENT_CLASS(DrwFactTestCoordDimension, DrwFactTestSimpleText, DataExtension,
                    "DraftingFeatureTests", "DrwCoordDimension")
QEL_TIE_WHEN(QELIDrwCoordDimension, DrwFactTestCoordDimension, 5, &IsActive);
