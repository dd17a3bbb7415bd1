// What the display tests of the feature library share: reading a file, a scratch file
// in a folder of their own, comparing drawn output with a reference file kept beside
// the tests, a rep and its dump, and the SVG path of a segment on an A3 landscape page.
#pragma once

#include <string>

class QEL2DRep;
class QELBaseUnknown;

std::string DrwDisplayReadFile(const std::string& path);
// A file of that name in the tests' scratch folder, removed if it was there.
std::string DrwDisplayScratch(const std::string& name);
// Compares drawn output with its reference file; on a difference writes <file>.actual
// beside it for a person to look at (and accept by copying it over the reference).
void DrwDisplayExpectReference(const std::string& dump, const std::string& file);
// The object's rep (built when it has none yet), or null.
QEL2DRep* DrwDisplayRepOf(QELBaseUnknown* object);
std::string DrwDisplayDump(QEL2DRep* root);
// The SVG path of a segment between two sheet points, on the 297 mm high page (paper
// y runs down from the top edge).
std::string DrwDisplaySvgSegment(double x1, double y1, double x2, double y2);
