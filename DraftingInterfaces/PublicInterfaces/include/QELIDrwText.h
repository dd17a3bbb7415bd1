// The complex text: its sub-texts, encoded rich-text strings and variables, and text
// groups.
#pragma once

#include "QELIDrwAnnotationComponent.h"
#include "QELISpecObject.h"
#include "QELListVal.h"
#include "QELUnicodeString.h"

class QELIDrwText_var;

QEL_DEFINE_IID(QELIDrwText, "F199A296-0CBA-11D2-AD48-00609419AF4F");

class QELIDrwText : public QELIDrwAnnotationComponent {
  QEL_DECLARE_INTERFACE(QELIDrwText, QELIDrwAnnotationComponent)
  // Operations named by the complex text's implementation; until then they keep their slots,
  // numbered by place after the head (inherited ones counted) so that none overrides a base's.
  virtual HRESULT Slot21() = 0;
  virtual HRESULT Slot22() = 0;
  // Replaces the characters start..end (1-based; 0 and 0: the whole text) by the string.
  virtual HRESULT SetString(const QELUnicodeString& text, int start, int end) = 0;
  virtual HRESULT Slot24() = 0;
  virtual HRESULT Slot25() = 0;
  virtual HRESULT Slot26() = 0;
  virtual HRESULT Slot27() = 0;
  virtual HRESULT Slot28() = 0;
  virtual HRESULT Slot29() = 0;
  virtual HRESULT Slot30() = 0;
  virtual HRESULT Slot31() = 0;
  virtual HRESULT Slot32() = 0;
  virtual HRESULT Slot33() = 0;
  virtual HRESULT Slot34() = 0;
  virtual HRESULT Slot35() = 0;
  virtual HRESULT Slot36() = 0;
  virtual HRESULT Slot37() = 0;
  virtual HRESULT Slot38() = 0;
  virtual HRESULT Slot39() = 0;
  virtual HRESULT Slot40() = 0;
  virtual HRESULT Slot41() = 0;
  // Takes over the source's content; contexts (may be null) are the features the copy
  // is made for.
  virtual HRESULT CopyText(QELIDrwText_var source, QELListVal<QELISpecObject_var>* contexts,
                           int copySettings) = 0;
  virtual HRESULT Slot43() = 0;
  virtual HRESULT Slot44() = 0;
  virtual HRESULT Slot45() = 0;
};

QEL_DECLARE_HANDLE(QELIDrwText, QELIDrwAnnotationComponent);
