// The framework's copy, paste, delete and cut sequences.
#include "QELCCP_Actor.h"

#include "ObjectCCP_SPEC.h"
#include "QELClipboard.h"
#include "QELICutAndPastable.h"
#include "QELSpecPaste.h"

namespace {
// A process-wide value that lives across calls, starting at 0, read and written only through
// GetCCPType and SetCCPType.
int& CCPType() {
  static int type = 0;
  return type;
}

// The format of the list named so; the first one without a name; null when none fits.
QELFormat* Choose(const QELListOfQELFormat& formats, const char* name) {
  if (!name) return formats.empty() ? nullptr : formats.front();
  // A null entry in the list is skipped when matching by name.
  for (QELFormat* format : formats)
    if (format && format->Match(name)) return format;
  return nullptr;
}

// A requested name the container offers wins; otherwise the clipboard's own format is used, but
// only if the container offers it too. Example: asked for "X", which is not offered, with the
// clipboard holding "Y", which is offered, gives "Y". With neither, null.
QELFormat* ChoosePaste(const QELListOfQELFormat& formats, const char* name) {
  if (name)
    if (QELFormat* format = Choose(formats, name)) return format;
  const QELFormat* held = QELClipboard::Get().GetFormat();
  return held ? Choose(formats, held->GetName()) : nullptr;
}

// Every copy of the table that offers copy and paste updates itself, once, after the
// container did.
void UpdateCopies(QELICutAndPastable* container, QELBaseUnknown_Associations& table, const QELFormat* format,
                  QELListValQELBaseUnknown_var& result) {
  QELListValQELBaseUnknown_var copies, done;
  table.GetIsAssociatedTo(copies);  // a snapshot: an update may change the table
  // The container is marked done first, so that it is not updated a second time when it also
  // appears among the copies.
  done.Append(QELBaseUnknown_var(container));
  for (const QELBaseUnknown_var& copy : copies) {
    if (!copy || done.Locate(copy)) continue;
    done.Append(copy);
    if (QELICutAndPastable_var ccp(copy); ccp) ccp->Update(table, format, result);
  }
}
}  // namespace

int QELCCP_Actor::GetCCPType() { return CCPType(); }
void QELCCP_Actor::SetCCPType(int type) { CCPType() = type; }

QELListValQELBaseUnknown_var QELCCP_Actor::Copy(QELBaseUnknown* container,
                                                const QELListValQELBaseUnknown_var& selection,
                                                const char* formatName) {
  QELICutAndPastable_var ccp(container);
  // An object without the copy-and-paste interface, or one offering no fitting format, copies
  // nothing and gives an empty list.
  QELFormat* format = ccp ? Choose(ccp->ListExtractFormats(), formatName) : nullptr;
  if (!format) return QELListValQELBaseUnknown_var();
  QELListValQELBaseUnknown_var boundary;
  // The container's boundary goes in first, then each selected feature adds its own; both return
  // values are ignored.
  ccp->BoundaryExtract(boundary, &selection, format);
  QELSpecPaste::AddFeatureBoundaries(&QELICutAndPastable::BoundaryExtract, boundary, &selection, format);
  // Extract empties the clipboard before copying, so a copy replaces what the clipboard held.
  return ccp->Extract(boundary, format);
}

QELListValQELBaseUnknown_var QELCCP_Actor::Paste(QELBaseUnknown* container, QELListValQELBaseUnknown_var* targets,
                                                 const char* formatName) {
  QELICutAndPastable_var ccp(container);
  QELFormat* format = ccp ? ChoosePaste(ccp->ListPasteFormats(), formatName) : nullptr;
  if (!format) return QELListValQELBaseUnknown_var();
  QELListValQELBaseUnknown_var objects = QELClipboard::Get().GetObjects();
  QELListValQELBaseUnknown_var result = ccp->Paste(objects, targets, format);
  // The table the paste just filled. Update runs on the container first, then once on each copy in
  // it.
  QELBaseUnknown_Associations& table = ObjectCCP_SPEC::LastPasteAssociations();
  ccp->Update(table, format, result);
  UpdateCopies(ccp, table, format, result);
  return result;
}

int QELCCP_Actor::Delete(QELBaseUnknown* container, const QELListValQELBaseUnknown_var& selection,
                         const char* formatName) {
  QELICutAndPastable_var ccp(container);
  QELFormat* format = ccp ? Choose(ccp->ListRemoveFormats(), formatName) : nullptr;
  if (!format) return 0;
  QELListValQELBaseUnknown_var boundary;
  // A refused boundary stops the deletion before anything is removed.
  if (!ccp->BoundaryRemove(boundary, &selection, format)) return 0;
  return ccp->Remove(boundary, format);
}

int QELCCP_Actor::Cut(QELBaseUnknown* container, const QELListValQELBaseUnknown_var& selection,
                      const char* formatName) {
  // What the clipboard does not hold is not removed.
  if (Copy(container, selection, formatName).Size() == 0) return 0;
  // The boundary is computed afresh from the selection, through the remove formats and
  // BoundaryRemove.
  return Delete(container, selection, formatName);
}
