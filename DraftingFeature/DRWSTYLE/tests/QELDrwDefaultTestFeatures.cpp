/*
 * Builds the drawing features the default tests use: helpers find the drawing's default container,
 * make features from start-ups and count container members by type. A dimension carries its type,
 * constraint and optional cumulated block in a compiled feature attached under DimensionEarly,
 * with a JeleDimElder integer beside it as legacy link. Code extensions on DrwDimension read these
 * back through EarlyOf for GetDimType and IsCumulated. The same compiled class, built failing,
 * refuses Copy so a default store can be made to fail, and DrwDfltBlock holds the integer and
 * feature lists these compiled features store.
 */
#include "QELDrwDefaultTestFeatures.h"

#include "QELCatalog.h"
#include "QELDrwTestAnnotationOps.h"
#include "QELEarlyData.h"
#include "QELEarlySpecAttr.h"
#include "QELIDftDimCumulate.h"
#include "QELIDimCst.h"
#include "QELIDrwAccessContainer.h"
#include "QELIDrwDimDimension.h"
#include "QELIDrwSimpleText.h"
#include "QELIEarlySpec.h"
#include "QELISpecAttrAccess.h"
#include "QELISpecAttrKey.h"
#include "QELIView.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELMathPoint2D.h"
#include "StyleParameterSet.h"
#include "TIE_QELIDftDimCumulate.h"
#include "TIE_QELIDrwDimDimension.h"
#include "TIE_QELIDrwSimpleText.h"

namespace {

// A block keeping integers and features, as the dimension blocks keep their lists.
class DrwDfltBlock : public QELEasyEarlyData {
 public:
  // allocate is 0 only for copies, whose storage CopyContentTo fills instead of AllocateAll.
  DrwDfltBlock(const char* name, int allocate = 1) : _name(name) {
    if (allocate) AllocateAll();
  }
  ~DrwDfltBlock() override { FreeAll(); }
  // The copy shares the same name pointer, which in every use shown points at a string literal.
  QELEarlyData* Copy(QELEarlySpecAttr* feature, QELEarlyAttribute* attribute, int mode) override {
    auto* copy = new DrwDfltBlock(_name, 0);
    CopyContentTo(*copy, feature, attribute, mode);
    return copy;
  }
  const char* GetName() override { return _name; }

 protected:
  // The base reads and replaces the integer array through these references; the block only keeps
  // the pointer and count handed to it.
  int GetIntegerListRef(int*& v, int& n) override {
    v = _ints, n = _nInts;
    return 1;
  }
  int SetIntegerListRef(int* v, int n) override {
    _ints = v, _nInts = n;
    return 1;
  }
  // Both AsList hooks answer 1, so integer and feature values go through the list references here.
  int IntegerAsList() override { return 1; }
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& l) override {
    l = _features;
    return 1;
  }
  int SetSpecObjectListRef(QELListValQELISpecObject_var* l) override {
    _features = l;
    return 1;
  }
  int SpecObjectAsList() override { return 1; }

 private:
  const char* _name;
  int* _ints = nullptr;
  int _nInts = 0;
  // Null until a list is handed in through SetSpecObjectListRef.
  QELListValQELISpecObject_var* _features = nullptr;
};

}  // namespace

// The compiled feature of a stand-in dimension; a failing one refuses to be copied.
class DrwDfltDimEarly : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  // Every instance starts with a DimInst block made current, so index-based reads and writes reach
  // it.
  DrwDfltDimEarly(QELEarlyFeatContainer* container, bool failing)
      : QELEarlySpecAttr("DrwDfltDimEarly", container), _failing(failing) {
    AddAttribute(new DrwDfltBlock("DimInst"), "DimInst", 1, 1, 0);
    SetCurrentAttribute("DimInst");
  }
  // Copies get _failing false from its member default, which matches that only non-failing
  // features reach this constructor.
  DrwDfltDimEarly(const DrwDfltDimEarly& source, int mode) : QELEarlySpecAttr(source, mode) {}
  // A failing feature answers null to Copy; this is what makes a store through DrwDfltUncopiable
  // fail.
  QELEarlySpecAttr* Copy(int mode) override {
    return _failing ? nullptr : new DrwDfltDimEarly(*this, mode);
  }

 private:
  bool _failing = false;
};
QEL_IMPLEMENT_CLASS(DrwDfltDimEarly, QELEarlySpecAttr, Implementation, "DraftingFeatureTests",
                    "DrwDfltDimEarly")

namespace {

// Answers the named attribute key, adding an attribute of kind with no second kind when the
// feature lacks it; the feature must answer QELISpecAttrAccess.
QELISpecAttrKey_var Key(const QELISpecObject_var& feature, const char* name, QELAttrKind kind) {
  QELISpecAttrAccess_var access(feature);
  QELISpecAttrKey_var key(access->GetAttrKey(name), QELAdopt);
  if (!key)
    key = QELISpecAttrKey_var(access->AddAttribute(name, kind, QELAttrKind::None), QELAdopt);
  return key;
}

// A new light-weight feature held by its handle alone.
QELISpecObject_var Held(QELBaseUnknown* made) {
  QELISpecObject_var held(made);
  made->Release();
  return held;
}

// Finds the dimension's compiled feature; empty when the object has no attribute access, no
// DimensionEarly attribute or no value in it.
QELIEarlySpec_var EarlyOf(const QELBaseUnknown* dimension) {
  QELISpecAttrAccess_var access(const_cast<QELBaseUnknown*>(dimension));
  QELISpecAttrKey_var key(access ? access->GetAttrKey("DimensionEarly") : nullptr, QELAdopt);
  if (!key || !access->HasValue(key, 0)) return QELIEarlySpec_var();
  QELISpecObject_var early(access->GetSpecObject(key, 0), QELAdopt);
  QELIEarlySpec_var light(early);
  // Parameters are read and written by index and must come from DimInst, so it is made current on
  // each lookup.
  if (light) light->SetCurrentAttribute("DimInst");
  return light;
}

}  // namespace

// Answers every QELIDrwSimpleText call with a value-initialized result: zero, an empty handle or a
// zero HRESULT, which is S_OK.
class DrwDfltTestSimpleText : public QELBaseUnknown, public QELDrwTestAnnotationOps {
  QEL_DECLARE_CLASS
 public:
  HRESULT GetHVPosition(int&, int&) { return {}; }
  HRESULT SetHVPosition(int, int) { return {}; }
  int ReservedGetA() { return {}; }
  HRESULT ReservedSetA(int) { return {}; }
  int ReservedGetB() { return {}; }
  HRESULT ReservedSetB(int) { return {}; }
  int GetJustification() { return {}; }
  HRESULT SetJustification(int) { return {}; }
  double GetLineSpacing() { return {}; }
  HRESULT SetLineSpacing(double) { return {}; }
  QELISpecAttribute_var GetSubTextAttribute() { return {}; }
  QELIDrwSubText_var GetSubText(int) { return {}; }
  HRESULT AddSubText(QELIDrwSubText_var) { return {}; }
  HRESULT ModifySubText(int, QELIDrwSubText_var) { return {}; }
  HRESULT RemoveSubText(int) { return {}; }
  int GetGlobalScoring() { return {}; }
  HRESULT SetGlobalScoring(int) { return {}; }
};
// The drawing's own simple text answers for "DrwSimpleText".
QEL_IMPLEMENT_CLASS(DrwDfltTestSimpleText, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwBalloon")
QEL_TIE(QELIDrwSimpleText, DrwDfltTestSimpleText, 5);

// Reads dimension type and the cumulated flag from the compiled feature made by DrwDfltDimension;
// all other calls return value-initialized results or do nothing.
class DrwDfltTestDimension : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELIView_var GetView() { return {}; }
  int GetDimType();
  QELIDimCst_var GetConstraint() { return {}; }
  int GetViewMode() { return {}; }
  QELIDrwDimExtensionLine_var GetExtensionLine() { return {}; }
  QELIDrwDimDimensionLine_var GetDimensionLine() { return {}; }
  QELIDrwDimValue_var GetValue() { return {}; }
  int GetSymmetryMode() { return {}; }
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
  int SetNumTolerance(double, double, int, int) { return {}; }
  void ClearTolerance() {}
  HRESULT RecreateOnElements(QELAnnAnnotable**, int, int) { return {}; }
  // S_OK when the compiled feature holds a DimCumul attribute, which DrwDfltDimension adds only
  // for cumulated dimensions; E_FAIL otherwise, also when no compiled feature is found.
  HRESULT IsCumulated() {
    QELEarlySpecAttr* early = QELEarlySpecAttr::FromObject(EarlyOf(GetImpl()));
    return early && early->GetAttribute("DimCumul") ? S_OK : E_FAIL;
  }
};
QEL_IMPLEMENT_CLASS(DrwDfltTestDimension, QELBaseUnknown, CodeExtension, "DraftingFeatureTests",
                    "DrwDimension")
QEL_TIE(QELIDrwDimDimension, DrwDfltTestDimension, 5);
QEL_TIE(QELIDftDimCumulate, DrwDfltTestDimension, 5);

// -1 stays when the dimension has no compiled feature; otherwise the DimType integer at its
// parameter index is returned.
int DrwDfltTestDimension::GetDimType() {
  int type = -1;
  QELIEarlySpec_var light = EarlyOf(GetImpl());
  if (light) light->GetInteger(type, TheDimensionInstanceParameters.DimType.index);
  return type;
}

// Asks the drawing container for its default container; a missing interface, failed call or null
// out pointer gives an empty handle, and a found one is adopted.
QELIContainer_var DrwDfltContainerOf(const QELIContainer_var& container) {
  QELIDrwAccessContainer_var access(container);
  void* out = nullptr;
  if (!access || FAILED(access->GetDefaultContainer(IID_QELIContainer, &out)) || !out) return {};
  return QELIContainer_var(static_cast<QELIContainer*>(out), QELAdopt);
}

// The same default container seen through the lookup interface; empty when it lacks that interface
// or none exists.
QELIDrwDefaultContainer_var DrwDfltLookupOf(const QELIContainer_var& container) {
  return QELIDrwDefaultContainer_var(DrwDfltContainerOf(container));
}

// Finds the start-up for type in container, passing type as both names; empty on failure or a null
// result, otherwise adopted.
QELISpecObject_var DrwDfltStartUp(const QELIContainer_var& container, const char* type) {
  void* found = nullptr;
  if (FAILED(QELFindStartUp("QELISpecObject", type, type, container, &found)) || !found) return {};
  return QELISpecObject_var(static_cast<QELISpecObject*>(found), QELAdopt);
}

// Instantiates an unnamed feature of type in container, or returns empty when no start-up exists.
QELISpecObject_var DrwDfltMake(const QELIContainer_var& container, const char* type) {
  QELISpecObject_var startUp = DrwDfltStartUp(container, type);
  if (!startUp) return {};
  return QELISpecObject_var(startUp->Instanciate(QELUnicodeString(), container, 0), QELAdopt);
}

// Builds a DrwDimension whose compiled feature holds type and constraint, plus a DimCumul block
// when cumulated, and marks it with the JeleDimElder integer that DrwDfltHasLegacyLink checks.
QELISpecObject_var DrwDfltDimension(const QELIContainer_var& container, int type,
                                    const QELISpecObject_var& constraint, bool cumulated) {
  QELISpecObject_var dimension = DrwDfltMake(container, "DrwDimension");
  QELEarlyFeatContainer place(container);
  QELISpecObject_var early = Held(new DrwDfltDimEarly(&place, false));
  QELIEarlySpec_var light(early);
  light->SetInteger(type, TheDimensionInstanceParameters.DimType.index);
  light->SetSpecObject(constraint, TheDimensionInstanceParameters.Constraint.index);
  if (cumulated)
    QELEarlySpecAttr::FromObject(early)->AddAttribute(new DrwDfltBlock("DimCumul"), "DimCumul", 1,
                                                      1, 0);
  QELISpecAttrAccess_var access(dimension);
  // Key adds these attributes to any dimension that lacks them.
  access->SetSpecObject(Key(dimension, "DimensionEarly", QELAttrKind::Component), early, 0);
  access->SetInteger(Key(dimension, "JeleDimElder", QELAttrKind::Integer), 281, 0);
  return dimension;
}

// -1 when the feature does not answer the dimension interface.
int DrwDfltDimType(const QELISpecObject_var& dimension) {
  QELIDrwDimDimension_var asDimension(dimension);
  return asDimension ? asDimension->GetDimType() : -1;
}

// Empty when the dimension has no compiled feature or its constraint slot is unset.
QELISpecObject_var DrwDfltConstraint(const QELISpecObject_var& dimension) {
  QELISpecObject_var constraint;
  QELIEarlySpec_var light = EarlyOf(dimension);
  if (light) light->GetSpecObject(constraint, TheDimensionInstanceParameters.Constraint.index);
  return constraint;
}

// True only while JeleDimElder exists and holds a value; dimensions without it answer false.
bool DrwDfltHasLegacyLink(const QELISpecObject_var& dimension) {
  QELISpecAttrAccess_var access(dimension);
  QELISpecAttrKey_var key(access->GetAttrKey("JeleDimElder"), QELAdopt);
  return key && access->HasValue(key, 0);
}

// A compiled feature whose Copy returns null, for making a store fail when it is held as a
// component.
QELISpecObject_var DrwDfltUncopiable(const QELIContainer_var& container) {
  QELEarlyFeatContainer place(container);
  return Held(new DrwDfltDimEarly(&place, true));
}

// Counts only direct members whose type string equals type exactly, so a DrwBalloon is not counted
// as DrwSimpleText.
int DrwDfltCount(const QELIContainer_var& container, const char* type) {
  QELListValQELBaseUnknown_var members;
  container->ListMembersHere("QELISpecObject", members);
  int count = 0;
  for (const QELBaseUnknown_var& member : members)
    if (QELISpecObject_var(member)->GetType().ToUTF8() == type) ++count;
  return count;
}
