// The dimension's compiled value and its creation by type name.
#include "QELDrwDimValueEarly.h"

#include "QELDrwDimEarlyBlocks.h"
#include "QELICreateInstance.h"
#include "QELTie.h"
#include "StyleParameterSet.h"
#include "TIE_QELICreateInstance.h"

// The create class is a code extension of the name "QELDrwDimValueEarly" and answers
// QELICreateInstance through the tie, so that name can make instances through CreateInstance
// below.
QEL_IMPLEMENT_CLASS(QELDrwDimValueEarly, QELEarlySpecAttr, Implementation, "DraftingFeature",
                    "QELNull")
QEL_IMPLEMENT_CLASS(QELDrwDimValueEarlyCreate, QELBaseUnknown, CodeExtension, "DraftingFeature",
                    "QELDrwDimValueEarly")
QEL_TIE(QELICreateInstance, QELDrwDimValueEarlyCreate, 5);

namespace {

// The main value component and main tolerance; the dual ones are made on demand with
// the same defaults.
std::vector<QELDrwDimEarlyDefault> ComponentDefaults() {
  const DimValueComponentParameters& c = TheDimValueComponentParameters;
  // Each default gives a parameter, an offset within it and the value; Text builds the entries
  // that hold strings.
  std::vector<QELDrwDimEarlyDefault> values = {
      {&c.Precision, 0, 0.01}, {&c.Size, 0, 3.5},
      {&c.Spacing, 0, 0.0},    {&c.Angle, 0, 0.0},
      {&c.TextColor, 0, 0},    {&c.Unit, 0, 0},
      {&c.Type, 0, 1},         QELDrwDimEarlyDefault::Text(&c.PoliceName, 0, "SSS1.font")};
  // The texts are written last first, so that the list is grown once.
  for (int offset = c.Texts.count - 1; offset >= 0; --offset)
    values.push_back(QELDrwDimEarlyDefault::Text(&c.Texts, offset, ""));
  // With a Texts count of 3, the list holds the eight fixed entries followed by empty texts at
  // offsets 2, 1 and 0.
  return values;
}

std::vector<QELDrwDimEarlyDefault> ToleranceDefaults() {
  const DimToleranceParameters& t = TheDimToleranceParameters;
  // Every bound, mode and alpha text starts at zero or empty; NoDescr is the one entry given a
  // fourth argument.
  return {{&t.LowerValue, 0, 0.0},
          {&t.UpperValue, 0, 0.0},
          {&t.DisplayMode, 0, 0},
          QELDrwDimEarlyDefault::Text(&t.FirstAlphaTol, 0, ""),
          QELDrwDimEarlyDefault::Text(&t.SecondAlphaTol, 0, ""),
          {&t.ToleranceType, 0, 0},
          {&t.ConvertMode, 0, 0},
          {&t.NoDescr, 0, 0, "DRW4_STD"}};
}

const std::vector<QELDrwDimEarlyBlock>& Blocks() {
  const DimValueInstanceParameters& i = TheDimValueInstanceParameters;
  const DimValueStyleParameters& s = TheDimValueStyleParameters;
  // Built once on the first call, so the two helpers above run only then; the blocks come in the
  // order instance, style, main component, main tolerance.
  static const std::vector<QELDrwDimEarlyBlock> blocks = {
      {"DimValInst",
       1,
       {{&i.DecimalValue, 0, 0.0},
        {&i.DecValX, 0, 0.0},
        {&i.DecValY, 0, 0.0},
        QELDrwDimEarlyDefault::Text(&i.FakeMainValue, 0, "*Fake*"),
        QELDrwDimEarlyDefault::Text(&i.FakeDualValue, 0, "*Fake*"),
        {&i.HaveDimMainValue, 0, 1},
        {&i.HaveDimDualValue, 0, 0},
        {&i.FakeMode, 0, 0}}},
      {"DimValStyle",
       1,
       {{&s.Version, 0, 1},
        {&s.Angle, 0, 0.0},
        {&s.ScoringDescription, 0, 0},
        {&s.ScoringDescription, 1, 2},
        {&s.ScoringDescription, 2, 0},
        {&s.Orientation, 0, 0},
        {&s.Reference, 0, 2},
        {&s.FrameDescription, 0, 0},
        {&s.FrameDescription, 1, 0},
        {&s.FrameDescription, 2, 0},
        {&s.DualValueDisplay, 0, 0}}},
      {"DimValCompMain", 1, ComponentDefaults()},
      {"DimTolMain", 1, ToleranceDefaults()},
  };
  return blocks;
}

}  // namespace

QELDrwDimValueEarly::QELDrwDimValueEarly(QELEarlyFeatContainer* container)
    : QELEarlySpecAttr("QELDrwDimValueEarly", container) {}

// Hands the shared maker this type together with the four default blocks above.
QELIEarlySpec_var QELDrwDimValueEarly::GetInstance(QELBaseUnknown* container) {
  return QELDrwDimEarlyMake<QELDrwDimValueEarly>(container, Blocks());
}

// Allocation failure gives a null pointer rather than an exception.
QELEarlySpecAttr* QELDrwDimValueEarly::Copy(int copyMode) {
  return new (std::nothrow) QELDrwDimValueEarly(*this, copyMode);
}

QELEarlySpecDescription* QELDrwDimValueEarly::GetDescription() {
  // One description, allocated on the first call, serves every later call.
  static auto* description = new QELEarlySpecDescription;
  return description;
}

HRESULT QELDrwDimValueEarly::AddAttribute(QELEarlyData* block, const QELUnicodeString& name,
                                          int size, int, int) {
  // The two trailing integers are not used; the shared helper gets only the block, name and size.
  return QELDrwDimEarlyAddAttribute(*this, block, name, size);
}

HRESULT QELDrwDimValueEarlyCreate::CreateInstance(void** instance) {
  // A null out-pointer fails before anything is allocated.
  if (!instance) return E_FAIL;
  // On allocation failure the out-pointer is still written, with null, and E_FAIL is returned.
  auto* made = new (std::nothrow) QELDrwDimValueEarly;
  *instance = static_cast<QELBaseUnknown*>(made);
  return made ? S_OK : E_FAIL;
}
