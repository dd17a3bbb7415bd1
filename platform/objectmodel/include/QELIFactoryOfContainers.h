// Creates containers inside a container.
#pragma once

#include "QELInterface.h"

QEL_DEFINE_IID(QELIFactoryOfContainers, "1B3A7E45-7C11-11D1-A26C-0000F87546FD");

class QELIFactoryOfContainers : public QELBaseUnknown {
  QEL_DECLARE_INTERFACE(QELIFactoryOfContainers, QELBaseUnknown)
  // Creates a container of type (late type) name whose extensions also come from
  // baseType (may be empty); *out receives it as the named interface, with one
  // reference for the caller.
  virtual HRESULT CreateContainer(const char* name, const char* interfaceName,
                                  const char* baseType, void** out) = 0;
};

QEL_DECLARE_HANDLE(QELIFactoryOfContainers, QELBaseUnknown);
