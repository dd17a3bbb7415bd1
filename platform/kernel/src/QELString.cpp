/*
 * Converts between the narrow QELString and QELUnicodeString in both directions.
 */
#include "QELString.h"

#include "QELUnicodeString.h"

QELString::QELString(const QELUnicodeString& text) : _text(text.ConvertToChar()) {}

QELUnicodeString QELString::ToUnicode() const { return QELUnicodeString(_text); }
