// A part document whose material's drafting side proposes a hatching, as the pattern
// tests of the drawing and of view generation start from: the "DrwFeatureMaterial" and
// its hatching are features of the draft catalog made in the part's own container.
#pragma once

#include "QELISpecObject.h"

class QELDocument;

struct QELDrwTestMaterialPart {
  QELISpecObject_var hatching;  // the pattern the material proposes
  QELISpecObject_var drafting;  // the material's "Drafting" domain
  QELISpecObject_var material;
};

// Applies a new material of that name to the part, whose "Drafting" domain proposes a
// new hatching; empty handles when any step fails.
QELDrwTestMaterialPart QELDrwTestGiveMaterial(QELDocument* part, const char* name,
                                              const char* comment = "");

// A part document holding the solids of a STEP model of the shared test data (one
// reference for the caller); null, with the reason reported as a test failure, when the
// file cannot be read.
QELDocument* QELDrwTestStepPart(const char* model = "face_recognition_sample_part.stp");
