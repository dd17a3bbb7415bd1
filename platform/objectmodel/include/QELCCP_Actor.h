// The framework's copy, paste, delete and cut sequences, as commands run them on a
// feature container: the container's QELICutAndPastable chooses the format and the
// boundary, then extracts, pastes, updates or removes. Also the application's copy type.
#pragma once

#include "QELListValQELBaseUnknown_var.h"

class QELBaseUnknown;

class QELCCP_Actor {
 public:
  // Bit value 2: a full copy (every feature's own boundary rules, never the light one).
  // 0 until set.
  static int GetCCPType();
  static void SetCCPType(int type);

  // Copies the selection into the clipboard in the format offered under formatName (the
  // container's first extract format without a name): the container's boundary, then
  // each selected feature's own, then the extract. The clipboard copies; empty when the
  // container offers no copy or not that format.
  static QELListValQELBaseUnknown_var Copy(QELBaseUnknown* container,
                                           const QELListValQELBaseUnknown_var& selection,
                                           const char* formatName = nullptr);
  // Pastes the clipboard into the container in the paste format matching formatName,
  // else the clipboard's format; then updates the container and every copy of the
  // paste table that offers copy and paste. The paste's result; empty when no format
  // fits or the container offers no paste.
  static QELListValQELBaseUnknown_var Paste(QELBaseUnknown* container,
                                            QELListValQELBaseUnknown_var* targets,
                                            const char* formatName = nullptr);
  // Removes the selection with its removal boundary; 0 (nothing removed) when the
  // container refuses the boundary, offers no removal or not that format, else the
  // result of the removal.
  static int Delete(QELBaseUnknown* container, const QELListValQELBaseUnknown_var& selection,
                    const char* formatName = nullptr);
  // Copy, then Delete; 0 and nothing removed when the copy carried nothing.
  static int Cut(QELBaseUnknown* container, const QELListValQELBaseUnknown_var& selection,
                 const char* formatName = nullptr);
};
