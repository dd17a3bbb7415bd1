// Copy, paste and removal of objects through the clipboard: which formats an object
// offers, what a copy or a removal carries along with it (its boundary), and the
// copy, paste, update and removal themselves.
#pragma once

#include "QELBaseUnknown_Associations.h"
#include "QELFormat.h"
#include "QELInterface.h"
#include "QELListValQELBaseUnknown_var.h"

QEL_DEFINE_IID(QELICutAndPastable, "1B3A7E61-7C11-11D1-A26C-0000F87546FD");

class QELICutAndPastable : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELICutAndPastable, QELBaseUnknown)
  virtual QELListOfQELFormat ListExtractFormats() = 0;
  // Adds to the boundary what a copy of the object carries; 1 on success.
  virtual int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                              const QELListValQELBaseUnknown_var* optional,
                              const QELFormat* format) = 0;
  // Copies the objects into the clipboard; the copies, in order.
  virtual QELListValQELBaseUnknown_var Extract(QELListValQELBaseUnknown_var& objects,
                                               const QELFormat* format) = 0;
  virtual QELListOfQELFormat ListPasteFormats() = 0;
  // The objects read from the clipboard, the objects the paste aims at (may be null or
  // empty): the pasted objects.
  virtual QELListValQELBaseUnknown_var Paste(QELListValQELBaseUnknown_var& objects,
                                             QELListValQELBaseUnknown_var* targets,
                                             const QELFormat* format) = 0;
  virtual int Create(QELBaseUnknown_Associations& associations, const QELFormat* format) = 0;
  virtual int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                     QELListValQELBaseUnknown_var& objects) = 0;
  virtual QELListOfQELFormat ListLinkFormats() = 0;
  virtual QELListValQELBaseUnknown_var Link(QELListValQELBaseUnknown_var& objects,
                                            QELListValQELBaseUnknown_var* targets,
                                            const QELFormat* format) = 0;
  virtual QELListOfQELFormat ListRemoveFormats() = 0;
  virtual int BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                             const QELListValQELBaseUnknown_var* optional,
                             const QELFormat* format) = 0;
  virtual int Remove(QELListValQELBaseUnknown_var& objects, const QELFormat* format) = 0;
};

QEL_DECLARE_HANDLE(QELICutAndPastable, QELBaseUnknown);
