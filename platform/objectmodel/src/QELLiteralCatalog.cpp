// The literal catalog "Literals.feat": the start-ups of knowledge parameters and
// relations. A literal feature carries its knowledge object in an external
// attribute.
#include "QELAttrKind.h"
#include "QELCatalog.h"

namespace {
void DefineLiterals(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("Literal", "QELSpecObject").AddAttribute("Parameter", QELAttrKind::External);
  catalog.AddStartUp("String", "Literal");
  catalog.AddStartUp("Integer", "Literal");
  catalog.AddStartUp("Boolean", "Literal");
  catalog.AddStartUp("Real", "Literal");
  catalog.AddStartUp("Length", "Real");
  catalog.AddStartUp("Angle", "Real");
  catalog.AddStartUp("Relation", "QELSpecObject").AddAttribute("Relation", QELAttrKind::External);
  catalog.AddStartUp("Formula", "Relation");
}

const bool registered = (QELCatalogRegistry::Register("Literals.feat", &DefineLiterals), true);
}  // namespace
