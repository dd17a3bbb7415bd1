/*
 * Links a drawing to a model container by listing shown or all solids with their domains as flat
 * pairs, and by copying domains through the container's geometry factory. The master container is
 * the given container itself.
 */
#include "QELDrwModelServices.h"

#include <vector>

#include "QELElderModelDocument.h"
#include "QELGeoFactory.h"
#include "QELGeoOperators.h"
#include "QELGeometry.h"
#include "QELVexoJournalList.h"

namespace {

// Each domain appends the solid and then the domain, so the list has even length. A solid with two
// domains gives S, D1, S, D2. Filter 1 drops solids that are not shown; other values keep all
// solids.
void AppendPairsOf(const QELBaseUnknown_var& solid, int filter,
                   QELListValQELBaseUnknown_var& pairs) {
  if (!solid || !solid->IsAKindOf(QELElderModelDocument::SolidType)) return;
  if (filter == 1 && !QELElderModelDocument::IsShown(solid)) return;
  std::vector<QELBaseUnknown_var> domains;
  QELElderModelDocument::GetFrDomains(solid, domains);
  for (const QELBaseUnknown_var& domain : domains) {
    pairs.Append(solid);
    pairs.Append(domain);
  }
}

// The geometry factory of a container, with a reference for the caller; null when the
// container has none.
QELGeoFactory* FactoryOf(const QELIContainer_var& container) {
  void* out = nullptr;
  if (!container || FAILED(container->QueryInterface(IID_QELGeoFactory, &out))) return nullptr;
  return static_cast<QELGeoFactory*>(out);
}

QELGeometry* GeometryOf(const QELBaseUnknown_var& object) {
  return object ? dynamic_cast<QELGeometry*>(object->GetImpl()) : nullptr;
}

}  // namespace

QELListValQELBaseUnknown_var GetSolidAndFrFromModelContainer(const QELIContainer_var& container,
                                                             int filter) {
  QELListValQELBaseUnknown_var pairs;
  if (!container) return pairs;
  std::vector<QELBaseUnknown_var> solids;
  QELElderModelDocument::GetSolids(container, solids);
  for (const QELBaseUnknown_var& solid : solids) AppendPairsOf(solid, filter, pairs);
  return pairs;
}

// Stops at the first domain that is not geometry or fails to copy, and returns the copies made so
// far, in order. When a journal is current, each copy is reported to it as kept.
QELListValQELBaseUnknown_var DuplicateFrFromModel(const QELListValQELBaseUnknown_var& domains,
                                                  const QELIContainer_var& container) {
  QELListValQELBaseUnknown_var copies;
  QELGeoFactory* factory = FactoryOf(container);
  if (!factory) return copies;
  QELVexoJournalList* journal = QELVexoJournalList::GetCurrentJournal();
  for (const QELBaseUnknown_var& domain : domains) {
    QELGeometry* source = GeometryOf(domain);
    if (!source) break;
    // Each domain gets a fresh clone manager, so ReadImage finds only that domain's image.
    QELCloneManager clone(factory);
    clone.Add(source);
    QELGeometry* copy = SUCCEEDED(clone.Run()) ? clone.ReadImage(source) : nullptr;
    if (!copy) break;
    if (journal) journal->Report(source, copy, QELVexoJournalList::EntryType::Keep);
    copies.Append(QELBaseUnknown_var(copy));
  }
  // Releases the reference FactoryOf handed over.
  factory->Release();
  return copies;
}

QELIContainer_var GetMasterContainerFromModel(const QELIContainer_var& container) {
  return container;
}
