// Light-weight features whose blocks refer back to them: to themselves, or to a
// feature that refers to them. Removing or closing must free them all the same (first
// seen reading such a file: the document's close left the feature and its blocks
// alive), and such references stay legitimate values, saved and read back.
#include <gtest/gtest.h>

#include "QELContainer.h"
#include "QELDocumentTestSupport.h"
#include "QELEarlySpecAttr.h"
#include "QELICreateInstance.h"
#include "QELObjectModelTestObjects.h"
#include "TIE_QELICreateInstance.h"

namespace {

// Incremented by both OMCycleLight constructors and decremented by its destructor. The tests use
// it to see whether features outlive a close or a removal.
int liveCycleLights = 0;

// A block that keeps only features and components. Its hooks hand the base class the two list
// pointers it stores. AllocateAll in the constructor is paired with FreeAll in the destructor.
class OMCycleBlock : public QELEasyEarlyData {
 public:
  OMCycleBlock() { AllocateAll(); }
  ~OMCycleBlock() override { FreeAll(); }
  // The copy starts with its own allocated lists, and CopyContentTo then fills them according to
  // mode.
  QELEarlyData* Copy(QELEarlySpecAttr* feature, QELEarlyAttribute* attribute, int mode) override {
    auto* copy = new OMCycleBlock;
    CopyContentTo(*copy, feature, attribute, mode);
    return copy;
  }
  // The factory extension below is registered as "QELEarlyDataFactoryOMCycleBlock", this name
  // after the prefix, as OMEarlyMixed's "OMMixed" is.
  const char* GetName() override { return "OMCycleBlock"; }

 protected:
  int GetSpecObjectListRef(QELListValQELISpecObject_var*& l) override { l = _features; return 1; }
  int SetSpecObjectListRef(QELListValQELISpecObject_var* l) override { _features = l; return 1; }
  int GetComponentListRef(QELListValQELISpecObject_var*& l) override { l = _components; return 1; }
  int SetComponentListRef(QELListValQELISpecObject_var* l) override { _components = l; return 1; }

 private:
  // Null until the base class sets them through the Set hooks.
  QELListValQELISpecObject_var* _features = nullptr;
  QELListValQELISpecObject_var* _components = nullptr;
};

}  // namespace

class OMCycleLight : public QELEarlySpecAttr {
  QEL_DECLARE_CLASS
 public:
  explicit OMCycleLight(QELEarlyFeatContainer* container = nullptr)
      : QELEarlySpecAttr("OMCycleLight", container) {
    ++liveCycleLights;
    // The block is added under "Main" and made current, so the feature's SetSpecObject and
    // SetComponent calls in the tests go to it.
    AddAttribute(new OMCycleBlock, "Main", 4, 2, 1);
    SetCurrentAttribute("Main");
  }
  // Copies are counted like new instances, so the destructor's decrement always balances.
  OMCycleLight(const OMCycleLight& source, int mode) : QELEarlySpecAttr(source, mode) { ++liveCycleLights; }
  ~OMCycleLight() override { --liveCycleLights; }
  QELEarlySpecAttr* Copy(int mode) override { return new OMCycleLight(*this, mode); }
};
QEL_IMPLEMENT_CLASS(OMCycleLight, QELEarlySpecAttr, Implementation, "ObjectModelTests", "OMCycleLight")

class OMCycleLightCreate : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Tied to QELICreateInstance on the type "OMCycleLight". It makes a light without a container,
  // as the read at 328 needs to re-create both features.
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMCycleLight);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(OMCycleLightCreate, QELBaseUnknown, CodeExtension, "ObjectModelTests", "OMCycleLight")
QEL_TIE(QELICreateInstance, OMCycleLightCreate, 5);

class OMCycleBlockFactory : public QELEarlyDataFactory {
 public:
  // Makes an empty block; the extension below answers this factory for the block's name.
  QELEarlyData* CreateData() override { return new OMCycleBlock; }
};
class OMCycleBlockFactoryExt : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT CreateInstance(void** out) {
    *out = static_cast<QELBaseUnknown*>(new OMCycleBlockFactory);
    return S_OK;
  }
};
QEL_IMPLEMENT_CLASS(OMCycleBlockFactoryExt, QELBaseUnknown, CodeExtension, "ObjectModelTests",
                    "QELEarlyDataFactoryOMCycleBlock")
QEL_TIE(QELICreateInstance, OMCycleBlockFactoryExt, 5);

namespace {

// Wraps a light as a QELISpecObject so it can be stored as a feature or component value.
QELISpecObject_var AsFeature(QELEarlySpecAttr* light) { return QELISpecObject_var(static_cast<QELBaseUnknown*>(light)); }

// Two features in the drawing: "Self" refers to itself, and to "Other" as a component;
// "Other" refers to "Self".
void MakeCycles(OMTestDocument& document) {
  // The features are created through a container object built on the drawing, so they become
  // members of the drawing.
  QELEarlyFeatContainer place(document.drawing);
  auto* self = new OMCycleLight(&place);
  auto* other = new OMCycleLight(&place);
  self->SetName("Self");
  other->SetName("Other");
  // Self holds itself and Other, and Other holds Self, so the features hold each other in a cycle.
  self->SetSpecObject(AsFeature(self), 1);
  self->SetComponent(AsFeature(other), 1);
  other->SetSpecObject(AsFeature(self), 1);
  self->Release();  // the container holds them
  other->Release();
}

// Searches only the direct members of the "QELDrwCont" container and returns the first light with
// that name, or null.
QELEarlySpecAttr* FindLight(QELDocument* document, const char* name) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown_var drawing(compound->FindContainer("QELDrwCont"), QELAdopt);
  for (QELBaseUnknown* member : QELContainer::FromObject(drawing)->Members())
    if (QELEarlySpecAttr* f = QELEarlySpecAttr::FromObject(member); f && f->GetName().ToUTF8() == name) return f;
  return nullptr;
}

// Reads position 1 of the current block. The result is null when the value is not a light-weight
// feature.
QELEarlySpecAttr* Referred(QELEarlySpecAttr* light, bool component) {
  QELISpecObject_var value;
  if (component) light->GetComponent(value, 1);
  else light->GetSpecObject(value, 1);
  return QELEarlySpecAttr::FromObject(value);
}

}  // namespace

// Both lights are alive while the document is open, and none once the document object's scope ends
// and it is closed, despite the cycle.
TEST(QELEarlyFeatureCycle, ClosingFreesFeaturesReferringBackToThemselves) {
  {
    OMTestDocument document;
    MakeCycles(document);
    EXPECT_EQ(liveCycleLights, 2);
  }
  EXPECT_EQ(liveCycleLights, 0);
}

// After remove(0), the self-reference is gone, so GetSpecObject fails. The feature itself only
// dies at the final Release, which brings the count to 0.
TEST(QELEarlyFeatureCycle, ARemovedFeatureLetsGoOfWhatItsBlocksHold) {
  OMTestDocument document;
  QELEarlyFeatContainer place(document.drawing);
  auto* light = new OMCycleLight(&place);
  light->SetSpecObject(AsFeature(light), 1);
  light->remove(0);
  QELISpecObject_var value;
  EXPECT_EQ(light->GetSpecObject(value, 1), E_FAIL);
  EXPECT_EQ(light->GetAttributeCount(), 1);  // the blocks themselves go with the object
  light->Release();
  EXPECT_EQ(liveCycleLights, 0);
}

// The count must be zero after the save and close, and back to exactly two after the read. That
// shows the read re-created both lights with their cycle and OMDrop freed them.
TEST(QELEarlyFeatureCycle, ReferencesBackComeBackFromAFileAndCloseClean) {
  OMScratchFolder folder;
  std::string path = folder.File("cycles.qel");
  {
    OMTestDocument document;
    MakeCycles(document);
    document.document->Save(QELUnicodeString(path));
    document.document->Close();
  }
  // Stopping here keeps leftovers of the writing side from skewing the counts checked after the
  // read.
  ASSERT_EQ(liveCycleLights, 0);
  QELDocument* read = QELDocument::Read(QELUnicodeString(path));
  QELEarlySpecAttr* self = FindLight(read, "Self");
  QELEarlySpecAttr* other = FindLight(read, "Other");
  ASSERT_TRUE(self && other);
  // After the read, Self's reference points to the read Self itself, not to any other object.
  EXPECT_EQ(Referred(self, false), self);
  EXPECT_EQ(Referred(self, true), other);
  EXPECT_EQ(Referred(other, false), self);
  EXPECT_EQ(liveCycleLights, 2);
  OMDrop(read);
  EXPECT_EQ(liveCycleLights, 0);
}
