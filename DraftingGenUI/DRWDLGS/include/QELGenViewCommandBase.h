// The base of the commands that make generative views from picks in a 3D window: a
// state command with no name, behaviour 0 and command mode 0.
#pragma once

#include "QELStateCommand.h"

class QELGenViewCommandBase : public QELStateCommand {
  QEL_DECLARE_CLASS
 public:
  QELGenViewCommandBase();
  ~QELGenViewCommandBase() override;
};
