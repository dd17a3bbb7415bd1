// What a double click on an object's tree node does: a command to run, or none.
#pragma once

#include "QELInterface.h"

class QELCommand;
class QELPathElement;

QEL_DEFINE_IID(QELIEdit, "6A0F3B24-5C44-4E8B-9D17-2B8C4E1A7F01");

class QELIEdit : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIEdit, QELBaseUnknown)
  virtual QELCommand* Activate(QELPathElement* path) = 0;
  virtual QELBaseUnknown* GetInPanelEditor() = 0;
  virtual QELBaseUnknown* GetPanelItem() = 0;
};

QEL_DECLARE_HANDLE(QELIEdit, QELBaseUnknown);
