// The benchmarks' baseline: the platform's hidden-line computer alone on one view
// direction, hidden lines on, its result built on the view plane and walked piece by
// piece, as view generation reads it. Shared by the hidden-line, generated-view and
// sheet benchmarks.
#pragma once

#include <functional>
#include <vector>

#include "QELMathDirection.h"
#include "QELMathTransformation.h"

class QELBody;
class QELHLRResultBrowser;

// Computes the bodies (placed by positions when given, one per body) seen along sight
// with up upwards and walks the result: visit is called on every piece (the browser
// stands on it); answers the number of pieces.
long QELBenchHiddenLines(const std::vector<QELBody*>& bodies,
                         const std::vector<QELMathTransformation>* positions,
                         const QELMathDirection& sight, const QELMathDirection& up,
                         const std::function<void(QELHLRResultBrowser&)>& visit = {});
