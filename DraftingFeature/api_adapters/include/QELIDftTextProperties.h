// The look of a text, for programs outside: its operations follow those of the refresh
// interface, and operations 3 and 4 read and write the font size of the whole text.
// A light interface, held through its handle.
#pragma once

#include "QELInterface.h"
#include "QELLightPtr.h"

// The interface has no identifier of its own yet: this one is the project's.
QEL_DEFINE_IID(QELIDftTextProperties, "9C4A7E13-2F86-4B0D-8E5C-31A9D0F6B742");

class QELIDftTextProperties {
  QEL_DECLARE_LIGHT_INTERFACE(QELIDftTextProperties)
  virtual HRESULT Refresh(int context) = 0;
  // Operations named by the text adapters; until then they keep their slots.
  virtual HRESULT Slot01() = 0;
  virtual HRESULT Slot02() = 0;
  virtual HRESULT GetFontSize(double& size) = 0;
  virtual HRESULT SetFontSize(double size) = 0;
};

class QELIDftTextProperties_var : public QELLightPtr<QELIDftTextProperties> {
 public:
  QELIDftTextProperties_var() = default;
  QELIDftTextProperties_var(QELBaseUnknown* object)
      : QELLightPtr<QELIDftTextProperties>(object, IID_QELIDftTextProperties) {}
};
