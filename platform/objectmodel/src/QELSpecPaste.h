// The copy, paste and removal of features shared by the feature extension
// (ObjectCCP_SPEC) and the container extension (ImplementationCCP_SPEC).
#pragma once

#include <utility>
#include <vector>

#include "QELBaseUnknown_Associations.h"
#include "QELFormat.h"
#include "QELICutAndPastable.h"
#include "QELListValQELBaseUnknown_var.h"
#include "QELUnicodeString.h"

class QELContainer;
class QELSpecObject;

namespace QELSpecPaste {

// The format registered under the container's type name; empty without a container.
QELListOfQELFormat FormatOf(const QELContainer* container);
// Appends the feature, then its components depth first, each once.
void AddWithComponents(QELListValQELBaseUnknown_var& boundary, QELSpecObject* feature);
// Each feature the objects stand for (ImplementationCCP_SPEC::SpecBoundaryConvert) adds
// its own boundary through the operation of its QELICutAndPastable (BoundaryExtract or
// BoundaryRemove), so that the rules of each feature apply.
using BoundaryOperation = int (QELICutAndPastable::*)(QELListValQELBaseUnknown_var&,
                                                      const QELListValQELBaseUnknown_var*, const QELFormat*);
void AddFeatureBoundaries(BoundaryOperation operation, QELListValQELBaseUnknown_var& boundary,
                          const QELListValQELBaseUnknown_var* objects, const QELFormat* format);
// Makes the copy of a source without an entry in the table in the container (its data
// still to be taken: pending in the table); 1 when the source has an entry after it.
// The copy takes the name given (an empty name: the container's next "Type.n"), or the
// source's.
int MakeCopy(QELSpecObject* source, QELContainer* container, QELBaseUnknown_Associations& table,
             const QELUnicodeString& name);
int MakeCopy(QELSpecObject* source, QELContainer* container, QELBaseUnknown_Associations& table);
// Takes the data of the table's pending copies from their sources, references going to
// the copies of the table.
void CopyPendingData(QELBaseUnknown_Associations& table);
// Gives the copies knowledge objects of their own: each parameter a source holds (an
// external value) is copied once, and each formula a copy holds whose output is one of
// those parameters is copied over the copied parameters (parameters of features left
// behind stay the originals). Other external objects stay shared.
void CopyKnowledge(const std::vector<std::pair<QELSpecObject*, QELSpecObject*>>& copies,
                   const QELBaseUnknown_Associations& table);
// Empties the clipboard and copies the features of the list into it.
QELListValQELBaseUnknown_var Extract(const QELListValQELBaseUnknown_var& objects, const QELFormat* format);
// Pastes into the container through each source's own Create (light: plain copies).
QELListValQELBaseUnknown_var Paste(const QELListValQELBaseUnknown_var& objects, QELContainer* container,
                                   const QELFormat* format, bool light);
// Removes the features still there; 0 when an entry was not a feature.
int Remove(const QELListValQELBaseUnknown_var& objects);

}  // namespace QELSpecPaste
