// The default copy and paste of a feature container: a data extension of every feature
// container (late type "QELFeatCont"), so that an extension registered on a container's
// own late type (a drawing's "QELDrwCont", for one) is found first and may derive from
// it. Its formats are the one registered under the container's type; it copies, pastes
// and removes features as ObjectCCP_SPEC does, always pasting into this container.
#pragma once

#include "QELBaseUnknown.h"
#include "QELICutAndPastable.h"
#include "QELMetaClass.h"

class QELContainer;

class ImplementationCCP_SPEC : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  ImplementationCCP_SPEC() = default;
  ImplementationCCP_SPEC(const ImplementationCCP_SPEC&) = delete;
  ImplementationCCP_SPEC& operator=(const ImplementationCCP_SPEC&) = delete;
  ~ImplementationCCP_SPEC() override = default;

  // The format registered under the container's type name.
  virtual QELListOfQELFormat ListExtractFormats();
  // Each feature the optional objects stand for adds its own boundary (its
  // QELICutAndPastable::BoundaryExtract, so that per-feature rules apply); 1.
  virtual int BoundaryExtract(QELListValQELBaseUnknown_var& boundary,
                              const QELListValQELBaseUnknown_var* optional, const QELFormat* format);
  // Empties the clipboard and copies the features of the list into it.
  virtual QELListValQELBaseUnknown_var Extract(QELListValQELBaseUnknown_var& objects,
                                               const QELFormat* format);
  virtual QELListOfQELFormat ListPasteFormats();
  // Pastes the features of the list into this container, whatever the targets are:
  // each source's QELICutAndPastable::Create makes its copy (see ObjectCCP_SPEC).
  // Returns the pasted copies that have no father, in the order of
  // ObjectCCP_SPEC::LastPasteAssociations().
  virtual QELListValQELBaseUnknown_var Paste(QELListValQELBaseUnknown_var& objects,
                                             QELListValQELBaseUnknown_var* targets,
                                             const QELFormat* format);
  // The three-argument paste without targets.
  virtual QELListValQELBaseUnknown_var Paste(QELListValQELBaseUnknown_var& objects,
                                             const QELFormat* format);
  // The container itself is never copied and holds nothing a copy must follow: its
  // features' own Create and Update do the work. Both 1.
  virtual int Create(QELBaseUnknown_Associations& associations, const QELFormat* format);
  virtual int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
                     QELListValQELBaseUnknown_var& objects);
  // No link formats: features are copied, not linked.
  virtual QELListOfQELFormat ListLinkFormats();
  virtual QELListValQELBaseUnknown_var Link(QELListValQELBaseUnknown_var& objects,
                                            QELListValQELBaseUnknown_var* targets,
                                            const QELFormat* format);
  virtual QELListValQELBaseUnknown_var Link(QELListValQELBaseUnknown_var& objects,
                                            const QELFormat* format);
  virtual QELListOfQELFormat ListRemoveFormats();
  // Each feature the optional objects stand for adds its own removal boundary; 1.
  virtual int BoundaryRemove(QELListValQELBaseUnknown_var& boundary,
                             const QELListValQELBaseUnknown_var* optional, const QELFormat* format);
  // Removes every feature of the list still there; 0 when an entry was not a feature.
  virtual int Remove(QELListValQELBaseUnknown_var& objects, const QELFormat* format);
  // Pastes plain copies into this container: no source's own Create runs.
  virtual QELListValQELBaseUnknown_var PasteLight(QELListValQELBaseUnknown_var& objects,
                                                  QELListValQELBaseUnknown_var* targets,
                                                  const QELFormat* format);
  // Each feature the optional objects stand for, with its components, each once; no
  // per-feature rule applies. 1.
  virtual int BoundaryExtractLight(QELListValQELBaseUnknown_var& boundary,
                                   const QELListValQELBaseUnknown_var* optional,
                                   const QELFormat* format);

  // The features the objects stand for: an object that is a feature, or a path element
  // (QELPathElement) whose leaf is one; in order, each once. Other objects are skipped;
  // a null list gives an empty one. The container and format name are those of the
  // caller's copy or removal; every feature container converts the same way.
  static QELListValQELBaseUnknown_var SpecBoundaryConvert(const QELListValQELBaseUnknown_var* objects,
                                                          QELBaseUnknown* container,
                                                          const char* formatName);

 protected:
  // The container this extension stands for; null when none.
  QELContainer* Container() const;
};
