// The graphism descriptions (fonts) of an Elder annotation container's standard, kept in
// step with the drawing's mapping table: the work behind the graphism operations of
// Extension_AnnotationStandard, which hands in its container and the mapping-table
// feature it holds (found here when the handle is empty).
#pragma once

#include "QELISpecObject.h"
#include "QELUnicodeString.h"

class QELBaseUnknown;
class QELIAEntity;
class QELIElderText_var;
class QELTrace;

// A graphism description's settings in the engine's order.
struct QELDrwGraphismSettings {
  double r1 = 0., r2 = 0., r3 = 0., r4 = 0.;
  int i1 = 0;
  double r5 = 0., r6 = 0.;
  int i2 = 0;
};

class Extension_AnnotationStandardGraphism {
 public:
  // Appends one mapping-table entry per graphism description of the standard.
  static void InitMappingTable(QELBaseUnknown* container, QELISpecObject_var& mappingTable);
  // The number of a new description for the drawing font, entered in the mapping table;
  // 0 when the container has no mapping table or the description cannot be made.
  static int CreateNewGraphismDescription(QELBaseUnknown* container,
                                          QELISpecObject_var& mappingTable,
                                          const QELUnicodeString& fontName);
  // Renumbers the runs of an Elder text copied from another model (the source entity's)
  // so that they use this container's descriptions.
  static void MapGraphism(QELBaseUnknown* container, QELIAEntity* source,
                          const QELIElderText_var& target);
  // The number of this standard's description with that font-library name (8 characters)
  // and settings, made when there is none; 1 when it cannot be found again.
  static int FindDescription(QELBaseUnknown* container, const char fontName[8],
                             const QELDrwGraphismSettings& settings);

  // The trace channel of the Elder annotation bridge, "IDANNCONT".
  static QELTrace& Trace();
};
