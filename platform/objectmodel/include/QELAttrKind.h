// Kinds of feature attributes, with the numeric codes callers pass when they add an
// attribute at run time. A list attribute has the kind List and an element kind.
#pragma once

enum class QELAttrKind : int {
  None = 0,
  Real = 7,
  Boolean = 8,
  Octet = 10,
  String = 18,
  SpecObject = 23,  // a reference to another feature
  Component = 24,   // a feature owned by this one (its father)
  List = 25,
  External = 26,    // a link to an object outside the feature model
  Integer = 28,
};
