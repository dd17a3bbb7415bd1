// Where the current piece of a hidden-line result comes from in the model: the model
// faces its bordering faces were made from, the feature of the functional face it lies
// on and, for parts cut by the section, the model edge. Also answers whether a piece
// of a body without provenance lies on one of the body's free edges.
#pragma once

#include <vector>

#include "QELListPtrQELBaseUnknown.h"

class QELBaseUnknown;
class QELCell;
class QELDrwHLRBodyRecord;
class QELEdge;
class QELFace;
class QELGeometry;
class QELHLRResultBrowser;
class QELVexoJournalList;

class QELDrwHLRProvenance {
 public:
  QELDrwHLRProvenance() = default;
  QELDrwHLRProvenance(const QELDrwHLRProvenance&) = delete;
  QELDrwHLRProvenance& operator=(const QELDrwHLRProvenance&) = delete;
  // Releases the feature's reference.
  ~QELDrwHLRProvenance();

  // False when the filter leaves the piece out.
  bool Compute(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record,
               const QELListPtrQELBaseUnknown& filterFaces);

  // The cells object came from through the journal; a cell the journal does not know
  // was made by no operation recorded there, so it is its own origin.
  static std::vector<QELGeometry*> Origins(const QELVexoJournalList* journal, QELGeometry* object,
                                           int request);
  // The edges of the record's provenance body bounding at most one face, none of them
  // the excluded face.
  static std::vector<QELCell*> FreeEdges(const QELDrwHLRBodyRecord& record);
  // True when the piece comes from one of the free edges.
  static bool IsOnFreeEdge(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record,
                           const std::vector<QELCell*>& freeEdges);
  // True when the piece's first bordering face came from the excluded face.
  static bool TouchesExcludedFace(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record);

  const std::vector<QELFace*>& Faces() const { return _faces; }
  QELBaseUnknown* Feature() const { return _feature; }
  QELEdge* ModelEdge() const { return _modelEdge; }

 private:
  bool ComputeUncut(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record,
                    const QELListPtrQELBaseUnknown& filterFaces);
  void ComputeCut(QELHLRResultBrowser* browser, const QELDrwHLRBodyRecord& record);
  void Remember(QELBaseUnknown* feature);
  void AddFace(QELFace* face);

  std::vector<QELFace*> _faces;
  QELBaseUnknown* _feature = nullptr;  // one reference
  QELEdge* _modelEdge = nullptr;
};
