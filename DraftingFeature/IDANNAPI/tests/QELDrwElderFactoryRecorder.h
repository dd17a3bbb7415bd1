// The Elder annotation factory as the tests see it, until the drawing has its own: while
// a QELDrwElderFactoryRecorder lives, the drawing's Elder annotation container answers
// QELIAnnotationFactory; each complex text asked of it is recorded and handed back as a
// real Elder text made in that container by the engine.
#pragma once

#include <vector>

#include "QELBaseUnknown.h"

class QELDrwElderFactoryRecorder {
 public:
  struct ComplexText {
    double x, y, angle;
    int subTextCount;
    int kind;
    int itemCount;          // the items of the sub-text attribute handed over
    QELBaseUnknown* owner;  // identity of the feature holding that attribute, if any
    bool ownerPlaced;       // whether that feature had a father at the time
    int entity;             // the Elder text handed back, 0 when none could be made
  };

  QELDrwElderFactoryRecorder();
  ~QELDrwElderFactoryRecorder();
  QELDrwElderFactoryRecorder(const QELDrwElderFactoryRecorder&) = delete;
  QELDrwElderFactoryRecorder& operator=(const QELDrwElderFactoryRecorder&) = delete;

  const std::vector<ComplexText>& ComplexTexts() const;
  void Clear();
};
