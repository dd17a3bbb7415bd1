// The platform's own feature catalogs: the mechanical modeler's parts and bodies and
// the wireframe points and lines that drawings refer to.
#include "QELCatalog.h"

namespace {

// Bodies are held as components of the part and features only as references. The part number is
// plain text.
void DefineMechMod(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("Part", "QELSpecObject")
      .AddAttribute("Bodies", QELAttrKind::List, QELAttrKind::Component)
      .AddAttribute("PartNumber", QELAttrKind::String);
  catalog.AddStartUp("Body", "QELSpecObject")
      .AddAttribute("Features", QELAttrKind::List, QELAttrKind::SpecObject);
}

// In 2D a point has two real coordinates, and a line refers to its two points as feature
// references, not as components.
void DefineWF2D(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("Point2D", "QELSpecObject")
      .AddAttribute("X", QELAttrKind::Real)
      .AddAttribute("Y", QELAttrKind::Real);
  catalog.AddStartUp("Line2D", "QELSpecObject")
      .AddAttribute("StartPoint", QELAttrKind::SpecObject)
      .AddAttribute("EndPoint", QELAttrKind::SpecObject);
}

// The same as the 2D catalog, with a third real coordinate Z on the point.
void DefineWF3D(QELCatalogDefinition& catalog) {
  catalog.AddStartUp("Point", "QELSpecObject")
      .AddAttribute("X", QELAttrKind::Real)
      .AddAttribute("Y", QELAttrKind::Real)
      .AddAttribute("Z", QELAttrKind::Real);
  catalog.AddStartUp("Line", "QELSpecObject")
      .AddAttribute("StartPoint", QELAttrKind::SpecObject)
      .AddAttribute("EndPoint", QELAttrKind::SpecObject);
}

// Built during the static initialization of this file, this object's constructor hands each
// definition function and its catalog file name to the registry.
struct Registration {
  Registration() {
    QELCatalogRegistry::Register("MechMod.feat", &DefineMechMod);
    QELCatalogRegistry::Register("WF2D.feat", &DefineWF2D);
    QELCatalogRegistry::Register("WF3D.feat", &DefineWF3D);
  }
} registration;

}  // namespace
