// The faces behind a reference to 3D geometry (a drawing connector, or a cell itself),
// as the dress-up lines, the dimensions and the generated-item mapping table need them:
// a face reference gives its face; an edge reference gives the faces on either side.
#pragma once

#include "QELListValQELBaseUnknown_var.h"

// count lists are given in each of two new arrays (null when count is 0), owned by the
// caller, who frees them with delete[]: list i of the first array holds the faces of
// reference i (or of the first side of an edge), list i of the second the faces of the
// second side of an edge (empty for a face). context is not read.
void GetFacesFromElem(QELBaseUnknown_var& element, QELListValQELBaseUnknown_var*& first, int& count,
                      QELListValQELBaseUnknown_var*& second, QELBaseUnknown_var context);
