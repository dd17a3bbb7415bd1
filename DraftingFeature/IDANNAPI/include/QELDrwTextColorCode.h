// The colour packing of text attributes, shared by the rich-text header's colour table
// and the text utilities; it depends on nothing but integers, so that the rich-text
// codec stays free of the annotation interfaces.
#pragma once

// code = red, green, blue in the three top bytes and 255 in the low byte; alpha is
// not read and components are not masked.
void EncodeRGB(int& red, int& green, int& blue, int& alpha, int& code);
void DecodeRGB(int code, int& red, int& green, int& blue, int& alpha);
