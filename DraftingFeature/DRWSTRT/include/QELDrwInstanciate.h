// Creating a drawing feature of a type from the draft catalog.
#pragma once

#include "QELIContainer.h"
#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class QELDrwInstanciate {
 public:
  // A new feature of the type named name, in the container (the session's drawing
  // container when null), made from the drawing's default feature of that type when
  // it has one. Empty when no start-up of the type is found. catalog is not read.
  static QELISpecObject_var Instanciate(const QELUnicodeString& type, const char* catalog,
                                        const QELUnicodeString& name, QELIContainer* container);
};
