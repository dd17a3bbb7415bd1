// What the complex text offers the other text code of the drawing library and nobody
// else: its list of text groups, the insertion of a whole group, the refresh after a
// change made behind its back, and the upkeep of its variables.
#pragma once

#include "QELIWskParm.h"
#include "QELInterface.h"

class QELDrwTextGroup;
class QELListPtrQELDrwTextGroup;

// The complex text has no identifier of its own for this one: it is the project's.
QEL_DEFINE_IID(QELIDrwPrivateText, "5B0E7C3D-2A91-4F6E-B8D4-61C3F09A7E25");

class QELIDrwPrivateText : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIDrwPrivateText, QELBaseUnknown)
  // Inserts a copy of the group's characters and look at the range (1-based).
  virtual HRESULT InsertGroup(const QELDrwTextGroup& group, int start, int end) = 0;
  // The text's own groups, still owned by the text; the rich-text header then holds the
  // text's fonts and colours.
  virtual HRESULT GetListOfGroup(QELListPtrQELDrwTextGroup*& groups) = 0;
  // Forgets the groups and tells the text's listeners that its content changed.
  virtual HRESULT NotifyUpdate() = 0;
  // Draws the editing cursor again where it was.
  virtual HRESULT RefreshSubString() = 0;
  virtual HRESULT ValuateVariable(QELIWskParm_var parameter) = 0;
  virtual HRESULT CleanVariables() = 0;
  // Forgets the groups; the next reader parses the stored string again.
  virtual HRESULT ResetListOfGroup() = 0;
  virtual HRESULT ReplaceVariable(QELIWskParm_var newParameter, QELIWskParm_var& oldParameter,
                                  int& index) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwPrivateText, QELBaseUnknown);
