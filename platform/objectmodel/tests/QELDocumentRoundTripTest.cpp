// Documents saved and read again: every attribute kind and its edge values,
// components and references, knowledge parameters and formulas, light-weight features
// with their blocks (upgraded on reading), and links to other documents.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>

#include "QELDocumentTestBlocks.h"
#include "QELDocumentTestSupport.h"
#include "QELEarlySpecAttr.h"
#include "QELException.h"
#include "QELICreateInstance.h"
#include "QELObjectModelTestObjects.h"
#include "QELParmDictionary.h"
#include "QELWskParmFactory.h"
#include "TIE_QELICreateInstance.h"


namespace {

// Gets the implementation behind a feature handle, so the tests can call methods the interface
// lacks, such as Update, IsUpToDate and Father.
QELSpecObject* Impl(const QELISpecObject_var& feature) { return QELSpecObject::FromObject(feature); }

// Finds the container "QELDrwCont" through the document's compound container, then returns the
// first member that is a feature with the given name, or null when none matches. The container
// reference is adopted, so it is dropped when the lookup returns.
QELSpecObject* FindFeature(QELDocument* document, const char* name) {
  QELICompoundContainer_var compound(document->GetCompoundContainer());
  QELBaseUnknown_var drawing(compound->FindContainer("QELDrwCont"), QELAdopt);
  // Members that are not features are skipped, because FromObject gives null for them.
  for (QELBaseUnknown* member : QELContainer::FromObject(drawing)->Members())
    if (QELSpecObject* f = QELSpecObject::FromObject(member); f && f->GetName().ToUTF8() == name) return f;
  return nullptr;
}

// Each test starts with a fresh test document and a scratch folder. The destructor closes that
// document, so a test only has to drop the documents it read or opened itself.
class QELDocumentRoundTrip : public ::testing::Test {
 protected:
  ~QELDocumentRoundTrip() override { document.document->Close(); }
  QELISpecObject_var Item(const char* name) { return OMInstance(document.drawing, "OMTestItem", name); }
  // Saves, reads back, and checks the two documents alike.
  QELDocument* RoundTrip(const char* file = "doc.qel") {
    std::string path = folder.File(file);
    document.document->Save(QELUnicodeString(path));
    QELDocument* read = QELDocument::Read(QELUnicodeString(path));
    // An empty string from the comparison means no difference was found. The read document comes
    // back still open, and the caller drops it with OMDrop.
    EXPECT_EQ(OMCompareDocuments(document.document, read), "");
    return read;
  }
  OMScratchFolder folder;
  OMTestDocument document;
};

// Covers both ends of the integer range, negative zero, the largest double's order of magnitude,
// an empty string and a non-ASCII string, and a cycle of links A -> B -> A.
TEST_F(QELDocumentRoundTrip, EveryAttributeKindKeepsItsEdgeValues) {
  QELISpecObject_var a = Item("A"), b = Item("B");
  QELISpecAttrAccess_var fa(a), fb(b);
  fa->SetInteger(OMKey(a, "Count"), INT_MIN, 0);
  fb->SetInteger(OMKey(b, "Count"), INT_MAX, 0);
  fa->SetInteger(OMKey(a, "Visible"), 1, 0);
  fa->SetDouble(OMKey(a, "Ratio"), -0.0, 0);
  fb->SetDouble(OMKey(b, "Ratio"), 1e308, 0);
  fa->SetString(OMKey(a, "Label"), QELUnicodeString(""), 0);
  fb->SetString(OMKey(b, "Label"), QELUnicodeString("Grüße – 図面 ✓"), 0);
  fa->SetSpecObject(OMKey(a, "Link"), b, 0);  // A -> B -> A
  fb->SetSpecObject(OMKey(b, "Link"), a, 0);
  // Lists of 0, 1 and 3 values, one position left unset.
  fb->SetDouble(OMKey(b, "Reals"), std::numeric_limits<double>::quiet_NaN(), 0);
  // Numbers gets three values and then has one position unset, so the file must keep a hole inside
  // a list.
  for (int v : {3, 2, 1}) fa->SetInteger(OMKey(a, "Numbers"), v, 0);
  fa->UnsetValue(OMKey(a, "Numbers"), 2);
  fa->SetString(OMKey(a, "Texts"), QELUnicodeString("x"), 0);
  // Links holds A itself and then B, so a feature's reference to itself must survive as well.
  fa->SetSpecObject(OMKey(a, "Links"), a, 0);
  fa->SetSpecObject(OMKey(a, "Links"), b, 0);
  fa->SetInteger(OMKey(a, "Flags"), 0, 0);
  // Components three deep, and an attribute added at run time.
  QELISpecObject_var c1 = Item("C1"), c2 = Item("C2"), c3 = Item("C3");
  fa->SetSpecObject(OMKey(a, "Child"), c1, 0);
  QELISpecAttrAccess_var(c1)->SetSpecObject(OMKey(c1, "Children"), c2, 0);
  QELISpecAttrAccess_var(c2)->SetSpecObject(OMKey(c2, "Child"), c3, 0);
  QELISpecAttrKey_var added(fb->AddAttribute("Extra", QELAttrKind::List, QELAttrKind::Octet), QELAdopt);
  fb->SetInteger(added, 255, 0);
  // C3 is brought up to date before saving, and the read C3 must still report itself up to date.
  Impl(c3)->Update();
  QELDocument* read = RoundTrip();
  QELSpecObject* readC3 = FindFeature(read, "C3");
  ASSERT_NE(readC3, nullptr);
  // C3's father is C2, and C2's father is C1, so the chain built through Children and Child is
  // rebuilt on reading.
  EXPECT_EQ(readC3->Father()->Father()->GetName().ToUTF8(), "C1");
  EXPECT_EQ(readC3->IsUpToDate(), 1);
  OMDrop(read);
}

// Traced: L = 12.5mm gives L * 2 = 25 as read. Valuating L to 4 afterwards must give 8, which only
// happens if the read formula listens to its input again.
TEST_F(QELDocumentRoundTrip, FormulasListenToTheirInputsAgain) {
  QELISpecObject_var a = Item("A");
  QELSpecObject* feature = Impl(a);
  QELWskParm* length = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::LengthType(), "L");
  QELWskParm* twice = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::LengthType(), "L2");
  QELWskParm* text = QELWskParmFactory::MakeParameter(feature, QELParmDictionary::StringType(), "T");
  length->Valuate(QELUnicodeString("12.5mm"));
  text->Valuate(QELUnicodeString("été"));
  QELFormula* formula = QELWskParmFactory::MakeFormula("f", "", twice, {length}, "L * 2");
  QELISpecAttrAccess_var access(a);
  // Outsides receives L, T and the formula in that order, so they are read back at positions 1, 2
  // and 3. L2 is reached only as the formula's output.
  for (QELBaseUnknown* held : std::initializer_list<QELBaseUnknown*>{length, text, formula})
    access->SetExternalObject(OMKey(a, "Outsides"), held, 0);
  // The references the factory handed out are released once the feature holds the three values; L2
  // is released as well.
  for (QELBaseUnknown* made : std::initializer_list<QELBaseUnknown*>{length, twice, text, formula}) made->Release();
  QELDocument* read = RoundTrip();
  QELSpecObject* readA = FindFeature(read, "A");
  QELISpecAttrKey_var key(readA->GetAttrKey("Outsides"), QELAdopt);
  QELBaseUnknown_var readLength(readA->GetExternalObject(key, 1), QELAdopt);
  QELBaseUnknown_var readText(readA->GetExternalObject(key, 2), QELAdopt);
  QELBaseUnknown_var readFormula(readA->GetExternalObject(key, 3), QELAdopt);
  QELFormula* f = dynamic_cast<QELFormula*>(readFormula->GetImpl());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->IsActivated(), 1);
  EXPECT_EQ(QELWskParm::Find(readText)->GetText().ToUTF8(), "été");
  EXPECT_EQ(f->GetOutput()->AsReal(), 25.0);
  // The read parameter must be owned by the read feature, not by the feature it was saved from.
  EXPECT_EQ(QELWskParm::Find(readLength)->GetOwner(), readA);
  QELWskParm::Find(readLength)->Valuate(4.0);
  EXPECT_EQ(f->GetOutput()->AsReal(), 8.0);
  OMDrop(read);
}

// Main holds 5 and Target at position 1. Legacy is an old block holding 1 and 2, which reading
// upgrades to a newer block holding 10 and 20.
TEST_F(QELDocumentRoundTrip, LightFeaturesComeBackWithTheirBlocksUpgraded) {
  QELISpecObject_var target = Item("Target");
  QELEarlyFeatContainer place(document.drawing);
  auto* light = new OMDocLight(&place);
  light->SetInteger(5, 1);
  light->SetSpecObject(target, 1);
  auto* old = new OMDocOldBlock;
  old->SetInteger(1, 1);
  old->SetInteger(2, 2);
  light->AddAttribute(old, "Legacy", 8, 3, 2);
  light->Release();  // the container holds it
  QELDocument* read = RoundTrip();
  // The light feature is found by the name its constructor passes, "OMDocLight".
  auto* readLight = QELEarlySpecAttr::FromObject(FindFeature(read, "OMDocLight"));
  ASSERT_NE(readLight, nullptr);
  // The two blocks are Main and Legacy.
  EXPECT_EQ(readLight->GetAttributeCount(), 2);
  EXPECT_EQ(readLight->GetCurrentAttribute()->GetName().ToUTF8(), "Main");
  int value = 0;
  EXPECT_EQ(readLight->GetInteger(value, 1), S_OK);
  EXPECT_EQ(value, 5);
  QELISpecObject_var readTarget;
  readLight->GetSpecObject(readTarget, 1);
  EXPECT_EQ(Impl(readTarget), FindFeature(read, "Target"));
  QELEarlyAttribute* legacy = readLight->GetAttribute("Legacy");
  ASSERT_NE(legacy, nullptr);
  EXPECT_STREQ(legacy->GetData()->GetName(), "OMDocBlock");
  // Packs the three numbers AddAttribute was given into one value, 8*100 + 3*10 + 2 = 832, so a
  // single comparison checks all three.
  EXPECT_EQ(legacy->GetSize() * 100 + legacy->GetQuality() * 10 + legacy->GetFlag(), 832);
  readLight->SetCurrentAttribute("Legacy");
  readLight->GetInteger(value, 2);
  // The old block held 2 at position 2; after the upgrade it holds 2 * 10 = 20.
  EXPECT_EQ(value, 20);
  OMDrop(read);
}

// The first save must fail while the other document is saved nowhere. Once the other document is
// saved under parts/, the link is followed only when its value is first asked for.
TEST_F(QELDocumentRoundTrip, LinksToOtherDocumentsResolveWhenFirstRead) {
  OMTestDocument other;
  QELISpecObject_var there = OMInstance(other.drawing, "OMTestItem", "There");
  QELISpecAttrAccess_var access(Item("Here"));
  QELISpecObject_var here(access);
  // A value of a document that is listed nowhere cannot be saved.
  access->SetExternalObject(OMKey(here, "Outside"), there, 0);
  std::string path = folder.File("doc.qel");
  try {
    document.document->Save(QELUnicodeString(path));
    ADD_FAILURE() << "saved a value no document owns";
  } catch (QELException& e) {
    EXPECT_NE(e.Error()->GetNLSMessage().ToUTF8().find("attribute Outside of feature Here"), std::string::npos);
  }
  // A refused save leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(path));
  std::filesystem::create_directories(folder.File("parts"));
  std::string otherPath = folder.File("parts/other.qel");
  other.document->Save(QELUnicodeString(otherPath));
  document.document->Save(QELUnicodeString(path));
  // Closing the other document before reading means the link must open it from disk when it is
  // first followed.
  other.document->Close();
  QELDocument* read = QELDocument::Read(QELUnicodeString(path));
  QELSpecObject* readHere = FindFeature(read, "Here");
  QELISpecAttrKey_var key(readHere->GetAttrKey("Outside"), QELAdopt);
  {
    QELBaseUnknown_var linked(readHere->GetExternalObject(key, 0), QELAdopt);
    ASSERT_NE(QELSpecObject::FromObject(linked), nullptr);
    EXPECT_EQ(QELSpecObject::FromObject(linked)->GetName().ToUTF8(), "There");
    // The linked feature's document is registered as open under the other file's path.
    auto* opened = dynamic_cast<QELDocument*>(QELDocument::FindOpen(QELUnicodeString(otherPath)));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(QELSpecObject::FromObject(linked)->GetDocument(), opened);
    opened->Close();
  }
  OMDrop(read);
  // A link that cannot resolve raises on reading and stays as saved.
  std::filesystem::remove(otherPath);
  read = QELDocument::Read(QELUnicodeString(path));
  readHere = FindFeature(read, "Here");
  key = QELISpecAttrKey_var(readHere->GetAttrKey("Outside"), QELAdopt);
  // The second request must raise as well, not only the first.
  EXPECT_THROW(readHere->GetExternalObject(key, 0), QELException);
  EXPECT_THROW(readHere->GetExternalObject(key, 0), QELException);
  // The unresolved link is written back as it was read, so the new file still carries the relative
  // path.
  read->Save(QELUnicodeString(folder.File("again.qel")));
  std::string again = OMReadBytes(folder.File("again.qel"));
  EXPECT_NE(again.find("parts/other.qel"), std::string::npos);
  OMDrop(read);
}

TEST_F(QELDocumentRoundTrip, OpenersOfOtherTypesOpenAndAddressTheirObjects) {
  // A document type of another library: an object with numbered parts.
  struct Parts : QELBaseUnknown {
    QELBaseUnknown_var part{new QELBaseUnknown, QELAdopt};
  };
  // A static local, which the capture-less lambdas below can use to count the calls to open.
  static int opened = 0;
  QELDocument::Opener opener;
  opener.open = [](const QELUnicodeString&) -> QELBaseUnknown* { ++opened; return new Parts; };
  // Gives the address "part1" for the one part object and refuses any other object.
  opener.addressOf = [](QELBaseUnknown* d, QELBaseUnknown* o, std::string& address) {
    if (static_cast<QELBaseUnknown*>(static_cast<Parts*>(d)->part) != o) return false;
    address = "part1";
    return true;
  };
  // Returns the part with a reference added for the caller, and null for any other address.
  opener.objectAt = [](QELBaseUnknown* d, const std::string& address) -> QELBaseUnknown* {
    if (address != "part1") return nullptr;
    QELBaseUnknown* part = static_cast<Parts*>(d)->part;
    part->AddRef();
    return part;
  };
  QELDocument::SetOpener("OMParts", opener);
  std::string partsPath = folder.File("model.parts");
  QELBaseUnknown_var parts(QELDocument::Open("OMParts", QELUnicodeString(partsPath)), QELAdopt);
  EXPECT_EQ(opened, 1);
  // The same path spelled with "/./" reaches the object already open, without calling open again.
  QELBaseUnknown_var again(QELDocument::Open("OMParts", QELUnicodeString(folder.path + "/./model.parts")), QELAdopt);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(again), static_cast<QELBaseUnknown*>(parts));
  QELISpecAttrAccess_var access(Item("User"));
  access->SetExternalObject(OMKey(access, "Outside"), static_cast<Parts*>(static_cast<QELBaseUnknown*>(parts))->part, 0);
  std::string path = folder.File("doc.qel");
  document.document->Save(QELUnicodeString(path));
  // Dropping it from the open documents forces reading to open it again, which the count of 2 then
  // shows.
  QELDocument::RemoveOpen(QELUnicodeString(partsPath));
  QELDocument* read = QELDocument::Read(QELUnicodeString(path));
  QELSpecObject* user = FindFeature(read, "User");
  QELISpecAttrKey_var key(user->GetAttrKey("Outside"), QELAdopt);
  QELBaseUnknown_var part(user->GetExternalObject(key, 0), QELAdopt);
  EXPECT_EQ(opened, 2);
  ASSERT_TRUE(part);
  QELBaseUnknown* reopened = QELDocument::FindOpen(QELUnicodeString(partsPath));
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(static_cast<QELBaseUnknown*>(part), static_cast<QELBaseUnknown*>(static_cast<Parts*>(reopened)->part));
  // Unregisters the opened object and the opener, so that later tests start without them.
  QELDocument::RemoveOpen(QELUnicodeString(partsPath));
  QELDocument::SetOpener("OMParts", {});
  OMDrop(read);
}

}  // namespace
