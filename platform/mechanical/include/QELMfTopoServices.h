// Topological questions the mechanical modeler answers about the cells of a body.
#pragma once

#include <vector>

#include "QELTypes.h"

class QELCell;

class QELMfTopoServices {
 public:
  // The edges bounding both faces, in the first face's order (empty when the faces do
  // not touch along an edge). E_INVALIDARG for a null cell; E_FAIL, the list left
  // empty, when either cell is not a face or the faces belong to different bodies.
  static HRESULT GetCommonNeighbors(QELCell* first, QELCell* second,
                                    std::vector<QELCell*>& neighbours);
};
