// The datum feature symbol: a simple text holding the datum's label.
#pragma once

#include "QELIDrwSimpleText.h"
#include "QELUnicodeString.h"

QEL_DEFINE_IID(QELIDrwDatumFeature, "80740E9B-42C9-0000-0280-030BF0000000");

class QELIDrwDatumFeature : public QELIDrwSimpleText {
  QEL_DECLARE_INTERFACE(QELIDrwDatumFeature, QELIDrwSimpleText)
  virtual HRESULT SetText(const QELUnicodeString& text) = 0;
};

QEL_DECLARE_HANDLE(QELIDrwDatumFeature, QELIDrwSimpleText);
