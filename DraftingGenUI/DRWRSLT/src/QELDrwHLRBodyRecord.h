// What the hidden-line removal computer keeps of one body it was given: its product
// and part, the body projected and the body whose cells are the provenance of the
// generated items, its position and journal, its kind bits and options, and the
// functional faces and cut faces found for it. The record owns all of it.
#pragma once

#include <memory>
#include <vector>

#include "QELILinkableObject.h"
#include "QELIProduct.h"
#include "QELMathTransformation.h"
#include "QELVexoJournalList.h"

class QELBaseUnknown;
class QELBody;
class QELFace;
class QELGeometry;
class QELHLRFace;

// The view-kind bits of a record.
enum QELDrwHLRKind {
  QELDrwHLRPart = 1,
  QELDrwHLRSection = 2,
  QELDrwHLRCut = 4,
  QELDrwHLRDetail = 8
};

class QELDrwHLRBodyRecord {
 public:
  QELDrwHLRBodyRecord() = default;
  QELDrwHLRBodyRecord(const QELDrwHLRBodyRecord&) = delete;
  QELDrwHLRBodyRecord& operator=(const QELDrwHLRBodyRecord&) = delete;
  ~QELDrwHLRBodyRecord();

  // Kind bits 1 and 4 together: a part cut by the section.
  bool IsCutPart() const { return (kind & QELDrwHLRPart) && (kind & QELDrwHLRCut); }
  bool HasFunctionalFaces() const { return hasFunctionalFaces; }
  // Position (from 1) of the first functional face that is face; 0 when none.
  int FindFunctionalFace(const QELGeometry* face) const;
  // The feature at position (from 1), none when the entry is empty or out of range.
  QELBaseUnknown* FeatureAt(int position) const;
  // Adds face to the cut faces unless it is there already.
  void AddCutFace(QELHLRFace* face);

  QELIProduct_var product;
  QELILinkableObject_var part;
  QELBody* body = nullptr;
  QELBody* provenanceBody = nullptr;
  std::unique_ptr<QELMathTransformation> position;
  std::unique_ptr<QELVexoJournalList> journal;
  int kind = 0;
  // Parallel lists, entry for entry; each non-empty entry holds one reference.
  bool hasFunctionalFaces = false;
  std::vector<QELGeometry*> functionalGeometries;
  std::vector<QELBaseUnknown*> functionalFeatures;
  // Present when hasCutFaces; the faces belong to the computer's result.
  bool hasCutFaces = false;
  std::vector<QELHLRFace*> cutFaces;
  int bodyId = 0;
  int hiddenLinesMode = 0;
  int filletRep = 1;
  unsigned char noProvenance = 0;
  QELFace* excludedFace = nullptr;
};
