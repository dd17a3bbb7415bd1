// The trace of the characteristic wires ("AnnWire"): what the modeler refused while a
// wire looked for its elements, and the fallback it took instead.
#pragma once

class QELTrace;

QELTrace& QELAnnWireTrace();
