// The process clipboard: a document of its own whose root container holds the copies
// an extract made, with the format they were extracted in and the table from each
// original to its copy. A new extract replaces what the clipboard held.
#pragma once

#include "QELBaseUnknown_Associations.h"
#include "QELFormat.h"
#include "QELListValQELBaseUnknown_var.h"

class QELContainer;
class QELDocument;

class QELClipboard {
 public:
  static QELClipboard& Get();

  // Empties the clipboard (its copies are removed) and makes it ready for an extract
  // in the format (null: none).
  void Clear(const QELFormat* format);
  // The container copies go into; it lives until the process ends.
  QELContainer* GetContainer();
  // The extracted copies, in extract order, and the extract's format (null when none).
  const QELListValQELBaseUnknown_var& GetObjects() const { return _objects; }
  const QELFormat* GetFormat() const { return _format; }
  QELBaseUnknown_Associations& GetAssociations() { return _associations; }
  void AddObject(QELBaseUnknown* copy) { _objects.Append(QELBaseUnknown_var(copy)); }

 private:
  QELClipboard() = default;
  QELDocument* _document = nullptr;  // never released: the clipboard lives as long as the process
  QELListValQELBaseUnknown_var _objects;
  QELBaseUnknown_Associations _associations;
  QELFormat _formatCopy{""};
  const QELFormat* _format = nullptr;
};

// 1 when the object (a container, or a feature, by its container) belongs to the clipboard.
int QELSpecIsClipSource(QELBaseUnknown* object);
