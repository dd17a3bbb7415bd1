/*
 * Builds a style parameter, moving the block and name strings in.
 */
#include "StyleParameter.h"

#include <utility>

StyleParameter::StyleParameter(QELString block, QELString name, int kind, int index, int count)
    : block(std::move(block)), name(std::move(name)), kind(kind), index(index), count(count) {}
