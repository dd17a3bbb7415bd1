// How a face of revolution (or a plane) is seen in a view, as the annotation expert
// reports it for the face's characteristic wire.
#pragma once

enum QELAnnViewing {
  QELAnnViewing0 = 0,  // the face's axis runs along the view direction: seen end-on
  QELAnnViewing1 = 1,  // the axis lies parallel to the view plane: seen side-on
  QELAnnViewing2 = 2,  // any other, oblique, viewing
  QELAnnViewing3 = 3   // nothing could be analysed; as a request: no preference
};
