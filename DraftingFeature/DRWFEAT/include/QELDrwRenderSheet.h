// Puts a sheet on paper: the sheet's rep (its outline and its views) drawn on a page
// of the sheet's frame size, into a PNG, SVG or PDF file chosen by the file's
// extension. Printing and inspection both go through here.
#pragma once

#include <string>

#include "QELISheet.h"

// PNG files are drawn at this many pixels per millimetre.
constexpr double QELDrwRenderPixelsPerMillimetre = 4.0;

// S_OK once the file is written; it is replaced whole, so that a failure or a run killed
// meanwhile leaves the earlier file as it was. E_INVALIDARG for an empty sheet or a path
// whose extension is none of ".png", ".svg", ".pdf" (any case), with no file written;
// E_FAIL when the sheet has no paper size or no rep, or the file cannot be written (a
// full disk, a folder that cannot be written). On failure, failure (when given) tells
// why, naming the file.
HRESULT QELDrwRenderSheet(const QELISheet_var& sheet, const std::string& path,
                          std::string* failure = nullptr);
