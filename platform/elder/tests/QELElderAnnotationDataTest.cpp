// The Elder data of Elder annotation containers: kept per container, made current as
// the engine's standard, saved and read with the container's document, and refused
// whole when the saved bytes are damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "QELContainer.h"
#include "QELDocument.h"
#include "QELElderAnnotationData.h"
#include "QELElderAnnotationEngine.h"
#include "QELException.h"
#include "QELIContainer.h"
#include "QELIFactoryOfContainers.h"
#include "QELIPersistentContent.h"

namespace {

// A document with the containers named, made in its compound container.
QELDocument* DocumentWith(std::initializer_list<const char*> names) {
  // Each call makes a fresh document; the caller ends it with Drop.
  QELDocument* document = QELDocument::Create("QELElderDataTest");
  QELIFactoryOfContainers_var containers(document->GetCompoundContainer());
  for (const char* name : names) {
    void* made = nullptr;
    // made stays null when creation fails, so only a created object is released.
    containers->CreateContainer(name, "QELIContainer", "QELFeatCont", &made);
    if (made) static_cast<QELBaseUnknown*>(made)->Release();
  }
  return document;
}

// The n-th container the test made in the document (from 1), after its root.
QELBaseUnknown* ContainerOf(QELDocument* document, int n) {
  // Counts only containers other than the root, in member order; with names {A, A, B}, n = 3 is
  // the B container. The result is null when fewer than n containers exist.
  int seen = 0;
  for (QELBaseUnknown* member : document->GetCompoundContainer()->Members())
    if (QELContainer::FromObject(member) && member != document->GetRoot() && ++seen == n) return member;
  return nullptr;
}

void Drop(QELDocument* document) {
  // The document is closed before the test's reference to it is released.
  document->Close();
  document->Release();
}

struct Content {
  bool standard;
  std::vector<double> first, second;  // no project element when both are empty and !element
  bool element;
};

// The standard is created before it is named, because SetStandard fails on data without one.
QELElderAnnotationData* Filled(const Content& c) {
  QELElderAnnotationData* data = QELElderAnnotationData::Create();
  if (c.standard) {
    data->CreateStandard();
    data->SetStandard("JIS");
  }
  if (c.element) data->SetProjectElement(c.first, c.second);
  return data;
}

// Equal reals bit for bit (a NaN equals itself, -0 differs from 0).
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  // memcmp is skipped for empty vectors, whose data() may be null.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

void ExpectSame(QELElderAnnotationData* a, QELElderAnnotationData* b) {
  EXPECT_EQ(a->HasStandard(), b->HasStandard());
  EXPECT_EQ(a->GetStandard(), b->GetStandard());
  std::vector<double> a1, a2, b1, b2;
  // Compares whether each side has a project element as well as the reals both calls fill.
  EXPECT_EQ(a->GetProjectElement(a1, a2), b->GetProjectElement(b1, b2));
  EXPECT_TRUE(SameBits(a1, b1));
  EXPECT_TRUE(SameBits(a2, b2));
}

}  // namespace

TEST(QELElderAnnotationData, EachElderAnnotationContainerKeepsItsOwnData) {
  // Two containers of the Elder annotation type and one of another type, which must have no Elder
  // data.
  QELDocument* document = DocumentWith({"ElderAnndCont", "ElderAnndCont", "QELDrwCont"});
  QELElderAnnotationData* first = QELElderAnnotationEngine::DataOf(ContainerOf(document, 1));
  QELElderAnnotationData* second = QELElderAnnotationEngine::DataOf(ContainerOf(document, 2));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // The same data through any interface of the container, and as its persistent content.
  QELIContainer_var container(ContainerOf(document, 1));
  EXPECT_EQ(QELElderAnnotationEngine::DataOf(container), first);
  QELIPersistentContent_var content(container);
  // Both sides are cast to QELIPersistentContent so the check is that they are the same interface
  // of the same object.
  EXPECT_EQ(static_cast<QELIPersistentContent*>(content), static_cast<QELIPersistentContent*>(first));
  EXPECT_EQ(QELElderAnnotationEngine::DataOf(ContainerOf(document, 3)), nullptr);
  EXPECT_EQ(QELElderAnnotationEngine::DataOf(nullptr), nullptr);

  // Writing to one container's data must leave the other container's data without an element.
  first->SetProjectElement({1., 2.}, {3.});
  std::vector<double> a, b;
  // A false answer means there is no project element.
  EXPECT_FALSE(second->GetProjectElement(a, b));
  EXPECT_TRUE(first->GetProjectElement(a, b));
  EXPECT_EQ(a, (std::vector<double>{1., 2.}));
  EXPECT_EQ(b, (std::vector<double>{3.}));
  Drop(document);
}

TEST(QELElderAnnotationData, AStandardIsNamedOnlyOnceCreatedAndBecomesTheEnginesCurrentOne) {
  QELElderAnnotationData* data = QELElderAnnotationData::Create();
  // The engine's current standard is set first, so the failed SetStandard can be seen to leave it
  // unchanged.
  QELElderAnnotationEngine::SetCurrentStandard("ISO");
  EXPECT_EQ(data->SetStandard("JIS"), E_FAIL);
  EXPECT_FALSE(data->HasStandard());
  // Names are held blank-padded to 16 characters: "ISO" reads back as "ISO" followed by 13 blanks.
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), "ISO             ");
  data->CreateStandard();
  // A freshly created standard is named by 16 blanks.
  EXPECT_EQ(data->GetStandard(), std::string(16, ' '));
  // A twenty-character name is cut to its first sixteen characters, and the call still succeeds.
  EXPECT_EQ(data->SetStandard("A NAME OF TWENTY CHR"), S_OK);
  EXPECT_EQ(data->GetStandard(), "A NAME OF TWENTY");
  EXPECT_EQ(QELElderAnnotationEngine::GetCurrentStandard(), "A NAME OF TWENTY");
  data->CreateStandard();  // an existing standard keeps its name
  EXPECT_EQ(data->GetStandard(), "A NAME OF TWENTY");
  data->Release();
}

TEST(QELElderAnnotationData, EveryContentComesBackExactly) {
  // NaN, -0 and the smallest subnormal check that reals come back bit for bit, not merely equal in
  // value.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tiny = std::numeric_limits<double>::denorm_min();
  // The cases are nothing, a standard only, an element holding no reals, and everything together.
  const Content contents[] = {
      {false, {}, {}, false},
      {true, {}, {}, false},
      {false, {}, {}, true},  // an element whose data hold no reals
      {true, {1.5, -0., nan, tiny, 1e308}, {-2.25}, true},
  };
  for (const Content& c : contents) {
    QELElderAnnotationData* saved = Filled(c);
    QELElderAnnotationData* read = QELElderAnnotationData::Create();
    read->SetProjectElement({9.}, {9.});  // replaced by what was saved
    std::string bytes;
    ASSERT_EQ(saved->SaveContent(bytes), S_OK);
    ASSERT_EQ(read->ReadContent(bytes), S_OK);
    ExpectSame(saved, read);
    std::string address;
    // Read data has no addressable objects: AddressOf answers S_FALSE and ObjectAt answers null.
    EXPECT_EQ(read->AddressOf(read, address), S_FALSE);
    EXPECT_EQ(read->ObjectAt("1"), nullptr);
    saved->Release();
    read->Release();
  }
}

TEST(QELElderAnnotationData, DamagedBytesAreRefusedAndChangeNothing) {
  QELElderAnnotationData* saved = Filled({true, {1., 2.}, {3.}, true});
  std::string bytes;
  saved->SaveContent(bytes);
  std::vector<std::string> damaged;
  // Every proper prefix of the valid bytes, from empty up to one byte short.
  for (std::size_t size = 0; size < bytes.size(); ++size) damaged.push_back(bytes.substr(0, size));
  damaged.push_back(bytes + '\0');                                         // trailing byte
  // The first eight bytes are the format tag; a different tag must be refused.
  damaged.push_back("QELELDR2" + bytes.substr(8));                         // another format
  std::string flag = bytes;
  // Offsets follow the layout the test assumes: an 8-byte tag, then a flag byte at 8, then a
  // 4-byte name length starting at 9.
  flag[8] = 2;                                                             // a flag neither 0 nor 1
  damaged.push_back(flag);
  std::string longName = bytes;
  longName[9] = 17;                                                        // a name past 16 characters
  damaged.push_back(longName);
  std::string type = bytes;
  // 8 + 1 + 4 + 16 + 1 = 30 is the element's type byte, just past the 16 name bytes and one more
  // byte.
  type[8 + 1 + 4 + 16 + 1] = static_cast<char>(144);                      // not a project element
  damaged.push_back(type);
  std::string count = bytes;
  // The four bytes after the type byte, 31 to 34, are all set to 0xFF so the count claims far more
  // reals than the bytes that remain.
  for (int i = 0; i < 4; ++i) count[8 + 1 + 4 + 16 + 1 + 4 + i] = '\xFF';  // more reals than bytes
  damaged.push_back(count);

  // kept and reference start equal; after each refused read kept must still match reference, which
  // shows a failed read changes nothing.
  QELElderAnnotationData* kept = Filled({true, {7.}, {8.}, true});
  QELElderAnnotationData* reference = Filled({true, {7.}, {8.}, true});
  for (const std::string& d : damaged) {
    // The size is printed so that a failure identifies which damaged case it was.
    EXPECT_EQ(kept->ReadContent(d), E_FAIL) << d.size() << " bytes";
    ExpectSame(kept, reference);
  }
  saved->Release();
  kept->Release();
  reference->Release();
}

TEST(QELElderAnnotationData, AnElderAnnotationContainersDataIsSavedAndReadWithItsDocument) {
  QELDocument* document = DocumentWith({"ElderAnndCont"});
  QELElderAnnotationData* data = QELElderAnnotationEngine::DataOf(ContainerOf(document, 1));
  data->CreateStandard();
  data->SetStandard("ISO");
  data->SetProjectElement({0.1, 0.2}, {0.3, 0.4, 0.5});
  // The process id in the file name keeps concurrent runs from sharing a file.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("qel_elder_data_" + std::to_string(getpid()) + ".qeldoc"))
                               .string();
  document->Save(QELUnicodeString(path.c_str()));
  QELDocument* read = QELDocument::Read(QELUnicodeString(path.c_str()));
  QELElderAnnotationData* readData = QELElderAnnotationEngine::DataOf(ContainerOf(read, 1));
  ASSERT_NE(readData, nullptr);
  // The read document has its own data object, equal in content to the saved one.
  EXPECT_NE(readData, data);
  ExpectSame(data, readData);
  // The blank padding of the standard's name survives saving and reading.
  EXPECT_EQ(readData->GetStandard(), "ISO             ");
  Drop(document);
  Drop(read);
  // The path is cleaned up only after both documents are dropped.
  QELDocument::RemoveOpen(QELUnicodeString(path.c_str()));
  std::filesystem::remove(path);
}
