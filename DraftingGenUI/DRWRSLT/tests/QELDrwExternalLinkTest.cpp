// Product entries: a product stored in an entry comes back from the read drawing, and
// the generative view feature finds an entry once per product.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "QELDocument.h"
#include "QELDrwExternalLink.h"
#include "QELGenDrwTestView.h"
#include "QELIDftGenProductList.h"
#include "QELProductDocument.h"

namespace {

// Gives the implementation object behind an interface, or null for a null one, so entries can be
// compared by identity.
QELBaseUnknown* Impl(QELBaseUnknown* object) { return object ? object->GetImpl() : nullptr; }

// An assembly with two products, saved so that links to them survive.
class Assembly {
 public:
  // The process id in the file name keeps test runs sharing one temporary directory from writing
  // the same file.
  Assembly()
      : path((std::filesystem::temp_directory_path() /
              ("qel-gendrw-asm-" + std::to_string(::getpid()) + ".qelprd"))
                 .string()) {
    document = QELProductDocument::Create();
    first = QIProduct(QELProductDocument::AddProduct(document, "First", {}));
    second = QIProduct(QELProductDocument::AddProduct(document, "Second", {}));
    document->Save(QELUnicodeString(path.c_str()));
  }
  // Order: the product handles are dropped before the document is closed and released, and only
  // then is it removed from the open documents and its file deleted.
  ~Assembly() {
    first = second = QELIProduct_var();
    document->Close();
    document->Release();
    QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
    std::filesystem::remove(path);
  }
  // The handle is empty when the spec object does not answer the product interface, which the
  // tests check before use.
  static QELIProduct_var QIProduct(const QELISpecObject_var& product) {
    return QELIProduct_var(product);
  }

  std::string path;
  QELDocument* document = nullptr;
  QELIProduct_var first, second;
};

}  // namespace

TEST(GenDrwProductEntry, TheProductComesBackFromTheReadDrawingAndIsKept) {
  Assembly assembly;
  ASSERT_TRUE(assembly.first && assembly.second);
  QELGenDrwTestView fixture;
  QELEarlyFeatContainer place(fixture.Container());
  // The link is released right after its product is set; the read below expects to find it in the
  // saved drawing.
  auto* link = new QELDrwExternalLink(0, &place);
  EXPECT_FALSE(link->GetProduct());
  link->SetProduct(assembly.second);
  EXPECT_EQ(link->GetProduct()->GetImpl(), assembly.second->GetImpl());
  link->Release();

  QELGenDrwReadView read = fixture.SaveAndRead();
  auto* readLink = dynamic_cast<QELDrwExternalLink*>(read.FindLight("QELDrwExternalLink"));
  ASSERT_NE(readLink, nullptr);
  QELIProduct_var product = readLink->GetProduct();
  ASSERT_TRUE(product);
  EXPECT_EQ(product->GetImpl(), assembly.second->GetImpl());
  // Kept: once read, clearing the stored link changes nothing the entry answers.
  readLink->SetCurrentAttribute(QELUnicodeString("DrwExternalData"));
  // With the current attribute set to "DrwExternalData", a null object clears the stored link, yet
  // the next check still gets the product read earlier.
  readLink->SetExternalObject(nullptr, 1);
  EXPECT_EQ(readLink->GetProduct()->GetImpl(), assembly.second->GetImpl());
}

TEST(GenDrwProductEntry, TheGenerativeFeatureFindsOrMakesOneEntryPerProduct) {
  Assembly assembly;
  QELGenDrwTestView fixture;
  QELIDftGenProductList_var list(fixture.GeneratedFeature());
  ASSERT_TRUE(list);
  // An empty product gives no entry rather than a new one.
  EXPECT_FALSE(list->FindOrCreateProductEntry(QELIProduct_var()));
  QELISpecObject_var first = list->FindOrCreateProductEntry(assembly.first);
  QELISpecObject_var second = list->FindOrCreateProductEntry(assembly.second);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->GetImpl(), second->GetImpl());
  // Asking again for the same product returns the entry already made, not a second one.
  EXPECT_EQ(list->FindOrCreateProductEntry(assembly.first)->GetImpl(), first->GetImpl());
  auto* entry = dynamic_cast<QELDrwExternalLink*>(QELEarlySpecAttr::FromObject(second));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetProduct()->GetImpl(), assembly.second->GetImpl());

  QELGenDrwReadView read = fixture.SaveAndRead();
  QELIDftGenProductList_var readList(read.GeneratedFeature());
  ASSERT_TRUE(readList);
  QELISpecObject_var again = readList->FindOrCreateProductEntry(assembly.second);
  // After reading, the lookup returns the second saved link of its kind instead of making a new
  // entry.
  EXPECT_EQ(Impl(again), read.FindLight("QELDrwExternalLink", 2));
}
