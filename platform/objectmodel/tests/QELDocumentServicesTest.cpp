// Feature stamps, the containers a document offers, and the property store served as a
// data extension that mixes the store into an extension adapter.
#include <gtest/gtest.h>

#include "QELDocumentTestSupport.h"
#include "QELExtensionAdapter.h"
#include "QELIContainerOfDocument.h"
#include "QELIProperty.h"
#include "QELObjectModelTestObjects.h"
#include "QELProperties.h"
#include "TIE_QELIProperty.h"

// The shape of a drafting extension that stores properties: the store and the adapter
// as two bases, one of them a platform object. It counts the definitions it refines.
class OMTestProperties : public QELProperties, public QELExtensionAdapter {
  QEL_DECLARE_CLASS
 public:
  // Counts each call and records the extended object before passing the call to the store. Tests
  // can then see that calls made through the store reach this override, and which feature the
  // adapter serves.
  HRESULT define_property(const QELUnicodeString& name, const QELUnicodeString& value) override {
    ++definitions;
    lastExtended = GetExtendedObject();
    return QELProperties::define_property(name, value);
  }
  int definitions = 0;
  // Static, so a test can read it after the handle that made the call has gone.
  static inline QELBaseUnknown* lastExtended = nullptr;
};

// Registered as a data extension of "OMTestItem": asking a test item for QELIProperty reaches this
// class.
QEL_IMPLEMENT_CLASS(OMTestProperties, QELExtensionAdapter, DataExtension, "ObjectModelTests",
                    "OMTestItem")
QEL_TIE(QELIProperty, OMTestProperties, 6);

namespace {

// Builds a list of texts, for the calls that take names and values as lists.
QELListValQELUnicodeString Texts(std::initializer_list<const char*> texts) {
  QELListValQELUnicodeString list;
  for (const char* t : texts) list.Append(QELUnicodeString(t));
  return list;
}

class QELDocumentServices : public ::testing::Test {
 protected:
  ~QELDocumentServices() override { document.document->Close(); }
  QELISpecObject_var Item(const char* name) { return OMInstance(document.drawing, "OMTestItem", name); }
  OMTestDocument document;
};

// The stamps are compared against each other, never against fixed numbers: each change, or each
// later feature, must give a larger stamp.
TEST_F(QELDocumentServices, StampsGrowWithEachChangeAndSurviveSaving) {
  QELISpecObject_var a = Item("A"), b = Item("B");
  int first = a->GetStamp();
  EXPECT_GT(b->GetStamp(), first) << "a later feature takes a later stamp";
  EXPECT_EQ(a->GetStamp(), first) << "reading changes nothing";
  QELISpecAttrAccess_var(a)->SetInteger(OMKey(a, "Count"), 3, 0);
  int changed = a->GetStamp();
  EXPECT_GT(changed, b->GetStamp());
  QELISpecAttrAccess_var(a)->SetString(OMKey(a, "Label"), QELUnicodeString("x"), 0);
  EXPECT_GT(a->GetStamp(), changed);

  OMScratchFolder folder;
  std::string path = folder.File("stamps.qel");
  int saved = a->GetStamp();
  document.document->Save(QELUnicodeString(path));
  QELDocument* read = QELDocument::Read(QELUnicodeString(path));
  QELBaseUnknown_var drawing(QELICompoundContainer_var(read->GetCompoundContainer())->FindContainer("QELDrwCont"),
                             QELAdopt);
  QELSpecObject* readA = nullptr;
  for (QELBaseUnknown* member : QELContainer::FromObject(drawing)->Members())
    if (QELSpecObject* f = QELSpecObject::FromObject(member); f && f->GetName().ToUTF8() == "A") readA = f;
  ASSERT_NE(readA, nullptr);
  // The stamp saved with A is restored unchanged on reading.
  EXPECT_EQ(readA->GetStamp(), saved);
  // A change after reading still gives a larger stamp than any the file held.
  QELISpecAttrAccess_var access(static_cast<QELBaseUnknown*>(readA));
  QELISpecObject_var readHandle(static_cast<QELBaseUnknown*>(readA));
  access->SetInteger(OMKey(readHandle, "Count"), 4, 0);
  EXPECT_GT(readA->GetStamp(), saved);
  read->Close();
  read->Release();
}

TEST_F(QELDocumentServices, ADocumentOffersItsFeatureAndGeometryContainers) {
  // The document object itself answers QELIContainerOfDocument.
  QELIContainerOfDocument_var containers(static_cast<QELBaseUnknown*>(document.document));
  ASSERT_TRUE(containers);
  void* out = nullptr;
  ASSERT_EQ(containers->GetSpecContainer(IID_QELIContainer, &out), S_OK);
  QELIContainer_var spec(static_cast<QELIContainer*>(out), QELAdopt);
  // With no feature container of its own, the document offers its root as the spec container.
  EXPECT_TRUE(spec->IsEqual(document.document->GetRoot())) << "no feature container of its own";
  // No "VexoGeom" in this document; a container that lacks the interface fails alike.
  out = reinterpret_cast<void*>(1);
  EXPECT_EQ(containers->GetResultContainer(IID_QELIContainer, &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(containers->GetSpecContainer(IID_QELIProperty, &out), E_FAIL);
  // A null output pointer is refused before any lookup.
  EXPECT_EQ(containers->GetSpecContainer(IID_QELIContainer, nullptr), E_INVALIDARG);
}

TEST_F(QELDocumentServices, AFeatureKeepsNamedPropertiesInItsExtension) {
  QELISpecObject_var a = Item("A");
  QELIProperty_var properties(a);
  ASSERT_TRUE(properties);
  EXPECT_EQ(properties->define_property(QELUnicodeString("Material"), QELUnicodeString("Steel")), S_OK);
  EXPECT_EQ(OMTestProperties::lastExtended, a->GetImpl()) << "the extension reaches its feature";
  // Material is redefined as Iron, and Finish is added.
  EXPECT_EQ(properties->define_properties(Texts({"Finish", "Material"}), Texts({"Matt", "Iron"})), S_OK);
  QELUnicodeString value("untouched");
  EXPECT_EQ(properties->get_property_value(QELUnicodeString("Nothing"), value), E_FAIL);
  EXPECT_EQ(value, QELUnicodeString("untouched"));
  // A second request reaches the same store.
  QELIProperty_var again(a);
  ASSERT_EQ(again->get_property_value(QELUnicodeString("Material"), value), S_OK);
  EXPECT_EQ(value, QELUnicodeString("Iron"));
  QELListValQELUnicodeString names;
  ASSERT_EQ(again->get_all_properties(names), S_OK);
  EXPECT_EQ(names.Size(), 2);
  // Names are listed from position 1 in the order they were first defined. Redefining Material
  // kept it ahead of Finish.
  EXPECT_EQ(names[1], QELUnicodeString("Material"));
  EXPECT_EQ(names[2], QELUnicodeString("Finish"));
  // Bad input defines nothing.
  EXPECT_EQ(again->define_properties(Texts({"A", "B"}), Texts({"1"})), E_INVALIDARG);
  EXPECT_EQ(again->define_properties(Texts({"C", ""}), Texts({"1", "2"})), E_INVALIDARG);
  EXPECT_EQ(again->define_property(QELUnicodeString(""), QELUnicodeString("x")), E_INVALIDARG);
  again->get_all_properties(names);
  // None of the refused calls added a name.
  EXPECT_EQ(names.Size(), 2);
}

TEST(QELExtensionAdapter, AStoreMadeOnItsOwnRefinesItsOperations) {
  // One made on its own by the class's creator, as the dictionary makes them.
  QELBaseUnknown* made = OMTestProperties::MetaObject()->CreateItself();
  auto* own = dynamic_cast<OMTestProperties*>(made);
  ASSERT_NE(own, nullptr);
  // When it is made alone, the adapter has nothing else to extend and reports itself.
  EXPECT_EQ(own->GetExtendedObject(), static_cast<QELBaseUnknown*>(own)) << "extends nothing yet";
  QELProperties& store = *own;
  EXPECT_EQ(store.define_property(QELUnicodeString("k"), QELUnicodeString("v")), S_OK);
  // Calling through the base QELProperties still reaches the override, because define_property is
  // overridden there.
  EXPECT_EQ(own->definitions, 1) << "the store's operations dispatch to the refinement";
  made->Release();
}

}  // namespace
