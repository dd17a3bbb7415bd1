// The default copy and paste of a feature: a data extension of every feature that
// answers QELICutAndPastable. A copy carries the feature and its components; pasted
// copies go into the target's feature container, references between copied features
// follow the copies, references to features left behind stay on the originals.
// Extensions of particular features derive from it and override what they refine.
#pragma once

#include "QELBaseUnknown.h"
#include "QELICutAndPastable.h"
#include "QELMetaClass.h"

class QELSpecObject;

class ObjectCCP_SPEC : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  ObjectCCP_SPEC() = default;
  ObjectCCP_SPEC(const ObjectCCP_SPEC&) = delete;
  ObjectCCP_SPEC& operator=(const ObjectCCP_SPEC&) = delete;
  ~ObjectCCP_SPEC() override = default;

  // The format registered under the name of the feature's container type.
  virtual QELListOfQELFormat ListExtractFormats();
  // Appends the feature, then its components (depth first), each once; 1, or 0 when
  // the extension stands for no feature.
  virtual int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                              const QELListValQELBaseUnknown_var* optional, const QELFormat* format);
  // Empties the clipboard and copies the features of the list into it (other objects
  // are skipped): the copies, with the table original -> copy in the clipboard.
  virtual QELListValQELBaseUnknown_var Extract(QELListValQELBaseUnknown_var& objects,
                                               const QELFormat* format);
  virtual QELListOfQELFormat ListPasteFormats();
  // Copies the features of the list into the container of the first target (a
  // container, or a feature's container), or of this feature without targets. The
  // paste empties LastPasteAssociations(), associates each source container with the
  // destination container, then asks each source object for its own
  // QELICutAndPastable::Create (so that an extension may make something else of it),
  // and finally copies the data of the copies the default Create made: references
  // between copies follow the copies. Returns the new copies that have no father
  // (components come with their fathers), in table order.
  virtual QELListValQELBaseUnknown_var Paste(QELListValQELBaseUnknown_var& objects,
                                             QELListValQELBaseUnknown_var* targets,
                                             const QELFormat* format);
  // Makes the copy of this feature in the destination container, the copy in the table
  // of the feature's container; its data are taken by the paste once every copy exists.
  // Nothing is made for a feature that already has an entry (a copy, or an empty
  // object: not to be copied). 1; 0 without a destination or a feature.
  virtual int Create(QELBaseUnknown_Associations& associations, const QELFormat* format);
  virtual int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                     QELListValQELBaseUnknown_var& objects);
  // No link formats: a feature is copied, not linked.
  virtual QELListOfQELFormat ListLinkFormats();
  virtual QELListValQELBaseUnknown_var Link(QELListValQELBaseUnknown_var& objects,
                                            QELListValQELBaseUnknown_var* targets,
                                            const QELFormat* format);
  virtual QELListOfQELFormat ListRemoveFormats();
  virtual int BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                             const QELListValQELBaseUnknown_var* optional, const QELFormat* format);
  // Removes every feature of the list that is still there; 1, or 0 when an entry was
  // not a feature (the others are removed all the same).
  virtual int Remove(QELListValQELBaseUnknown_var& objects, const QELFormat* format);

  // The table of the last paste (or light paste): source container -> destination
  // container, then clipboard object -> pasted copy.
  static QELBaseUnknown_Associations& LastPasteAssociations();

 protected:
  // The feature this extension stands for; null when none.
  QELSpecObject* Feature() const;
};
