// The result edges of a hidden-line computation as bytes, so that a computation done
// in a child process hands them back to the computer that started it. The curves keep
// their values bit for bit: a result read back is the result that was written.
#pragma once

#include <string>

struct QELHLRResultData;

// The edges of every body of the result, body after body.
std::string QELHLREncodeEdges(const QELHLRResultData& result);
// Adds the edges the bytes hold to the result's bodies, which must be the bodies
// that were written, in the same order. False, with no edge added, when the bytes do
// not fit them.
bool QELHLRDecodeEdges(const std::string& bytes, QELHLRResultData& result);
