/*
 * Requires a non-empty class id, treating null as empty, and always reports an empty bounding box.
 */
#include "QELDynamicGP.h"

#include <stdexcept>

#include "QELMathBox2D.h"

QELDynamicGP::QELDynamicGP(const char* classId) : _classId(classId ? classId : "") {
  if (_classId.empty()) throw std::invalid_argument("QELDynamicGP: a class id is needed");
}

void QELDynamicGP::GetBoundingBox(QELMathBox2D& box) const { box = QELMathBox2D(); }
