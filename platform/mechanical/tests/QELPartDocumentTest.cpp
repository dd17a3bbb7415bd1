#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "QELCell.h"
#include "QELGeoFactory.h"
#include "QELMathPlane.h"
#include "QELPartDocument.h"

namespace {
std::filesystem::path TempFile(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / ("qel_part_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return dir / name;
}
}  // namespace

TEST(QELPartDocument, PartBuiltInCodeRoundTripsThroughStep) {
  auto* part = new QELPartDocument("Block");
  QELGeoFactory* f = part->GetFactory();
  ASSERT_EQ(part->AddBody(f->CreateBox(QELMathPoint(0, 0, 0), 10, 20, 5)), S_OK);
  ASSERT_EQ(part->AddBody(f->CreateCylinderBody(
                QELMathPlane(QELMathPoint(50, 0, 0), QELMathDirection(1, 0, 0),
                             QELMathDirection(0, 1, 0)),
                3, 8)),
            S_OK);
  EXPECT_EQ(part->GetNbFaces(), 6 + 3);
  std::string error;
  auto path = TempFile("block.stp");
  ASSERT_EQ(part->WriteSTEP(path.c_str(), error), S_OK) << error;
  QELPartDocument* read = QELPartDocument::ReadSTEP(path.c_str(), error);
  ASSERT_NE(read, nullptr) << error;
  EXPECT_EQ(read->GetBodies().size(), 2u);
  EXPECT_EQ(read->GetNbFaces(), part->GetNbFaces());
  EXPECT_EQ(read->GetName(), "block");
  read->Release();
  part->Release();
}

TEST(QELPartDocument, BadFilesGiveAClearError) {
  std::string error;
  EXPECT_EQ(QELPartDocument::ReadSTEP("/nonexistent/x.stp", error), nullptr);
  EXPECT_NE(error.find("not found"), std::string::npos);
  auto path = TempFile("garbage.stp");
  std::ofstream(path) << "ISO-10303-21;\nHEADER;\nthis is not step\n";
  EXPECT_EQ(QELPartDocument::ReadSTEP(path.c_str(), error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(QELPartDocument::ReadSTEP(nullptr, error), nullptr);
  auto* other = VexoCreateRootContainer();
  auto* part = new QELPartDocument();
  EXPECT_EQ(part->AddBody(other->CreateBox(QELMathPoint(0, 0, 0), 1, 1, 1)), E_INVALIDARG);
  EXPECT_EQ(part->WriteSTEP(path.c_str(), error), E_FAIL);  // no bodies
  part->Release();
  other->Release();
}

TEST(QELPartDocument, RealPartsReadAsParts) {
  std::filesystem::path models = std::filesystem::path(QEL_TEST_DATA_DIR) / "models";
  if (!std::filesystem::is_directory(models))
    GTEST_SKIP() << "shared data folder missing: " << models;
  for (const char* name : {"face_recognition_sample_part.stp", "as1-oc-214.stp", "splinecage.stp"}) {
    std::string error;
    QELPartDocument* part = QELPartDocument::ReadSTEP((models / name).c_str(), error);
    ASSERT_NE(part, nullptr) << name << ": " << error;
    EXPECT_FALSE(part->GetBodies().empty()) << name;
    EXPECT_GT(part->GetNbFaces(), 0) << name;
    // Tags find the cells again.
    std::vector<QELCell*> faces;
    part->GetBodies()[0]->GetAllCells(faces, 2);
    for (QELCell* c : faces)
      EXPECT_EQ(part->GetFactory()->FindObjectFromTag(c->GetPersistentTag()), c);
    part->Release();
  }
}
