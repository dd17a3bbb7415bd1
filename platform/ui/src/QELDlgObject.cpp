/*
 * Base dialog object holding its parent, an identifier where null becomes empty, and a style.
 */
#include "QELDlgObject.h"

QELDlgObject::QELDlgObject(QELDlgObject* parent, const char* identifier, unsigned int style)
    : _parent(parent), _identifier(identifier ? identifier : ""), _style(style) {}

QELDlgObject::~QELDlgObject() = default;
