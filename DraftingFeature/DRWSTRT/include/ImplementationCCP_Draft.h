// Cut, copy and paste of a drawing feature container ("QELDrwCont"): which clipboard
// formats a drawing offers and accepts, where pasted objects land (drawing, sheet,
// view, area fill) and the rules that refuse a paste, the paste of Elder views through
// their conversion, and a removal that keeps sketches, generated dimensions and
// generated dress-up consistent.
#pragma once

#include "ImplementationCCP_SPEC.h"
#include "QELMetaClass.h"

class QELDrwPasteTarget;

// Data extension of "QELDrwCont". No state of its own.
class ImplementationCCP_Draft : public ImplementationCCP_SPEC {
  QEL_DECLARE_CLASS
 public:
  ImplementationCCP_Draft() = default;
  ~ImplementationCCP_Draft() override = default;

  // The container's format, then "QELPrtCont" when it is registered.
  QELListOfQELFormat ListExtractFormats() override;
  // The light boundary for a plain drawing copy, the full one otherwise.
  int BoundaryExtract(QELListValQELBaseUnknown_var& boundary, const QELListValQELBaseUnknown_var* optional,
                      const QELFormat* format) override;
  // The container's format, then "Embed Source", "Link Source", "KORVI_SPEC",
  // "KORVI_RESULT" and "QELPrtCont", each only when it exists.
  QELListOfQELFormat ListPasteFormats() override;
  // The path elements of the pasted objects (connectors left out). A refused paste
  // shows its error and returns an empty list.
  QELListValQELBaseUnknown_var Paste(QELListValQELBaseUnknown_var& objects, QELListValQELBaseUnknown_var* targets,
                                     const QELFormat* format) override;
  using ImplementationCCP_SPEC::Paste;
  // Pasted dimensions lose their link to an Elder element.
  int Update(QELBaseUnknown_Associations& associations, const QELFormat* format,
             QELListValQELBaseUnknown_var& objects) override;
  // Adds "QELPrtCont" while a sketch is selected, and remembers it for the removal
  // that follows once the selection is gone.
  QELListOfQELFormat ListRemoveFormats() override;
  // 0, changing nothing, when the selection lies in a locked view; otherwise the
  // selection with what goes with it (instances of details, a view with its make-up),
  // patterns and drawn shapes left out.
  int BoundaryRemove(QELListValQELBaseUnknown_var& boundary, const QELListValQELBaseUnknown_var* optional,
                     const QELFormat* format) override;
  int Remove(QELListValQELBaseUnknown_var& objects, const QELFormat* format) override;

  // Removes every occurrence of the object from the list.
  virtual void RemoveAllOccurrences(QELListValQELBaseUnknown_var& list, QELBaseUnknown* object);

 private:
  QELListValQELBaseUnknown_var PasteElderViews(QELListValQELBaseUnknown_var& objects, const QELFormat* format,
                                               QELBaseUnknown_var& lastConverted);
  QELListValQELBaseUnknown_var PasteOnTarget(QELListValQELBaseUnknown_var& objects,
                                             QELListValQELBaseUnknown_var& targets, const QELFormat* format);
  QELListValQELBaseUnknown_var PasteOnAreaFill(QELListValQELBaseUnknown_var& objects,
                                               QELListValQELBaseUnknown_var& targets, const QELDrwPasteTarget& target,
                                               const QELFormat* format);
  QELListValQELBaseUnknown_var PasteOnSheet(QELListValQELBaseUnknown_var& objects, const QELDrwPasteTarget& target,
                                            const QELFormat* format, bool& refused);
  QELListValQELBaseUnknown_var PasteOnView(QELListValQELBaseUnknown_var& objects,
                                           QELListValQELBaseUnknown_var& targets, const QELDrwPasteTarget& target,
                                           const QELFormat* format, bool& refused);
  QELListValQELBaseUnknown_var AdjustPasted(QELListValQELBaseUnknown_var& pasted,
                                            QELListValQELBaseUnknown_var& targets);
  void GiveStandardToElderAnnotations(const QELDrwPasteTarget& target);
  QELListValQELBaseUnknown_var DefaultTargets();
  void ForgetGeneratedDimensions(const QELListValQELBaseUnknown_var& dimensions);
};
