// Code-point views of platform strings for the rich-text codec: groups keep their
// characters as code points so that positions index them directly.
#pragma once

#include <string>

#include "QELUnicodeString.h"

std::u32string DrwToCodePoints(const QELUnicodeString& text);
QELUnicodeString DrwFromCodePoints(const std::u32string& text);
std::u32string DrwAsciiCodePoints(const char* ascii);

class QELDrwTextGroup;
// The group's encoded form appended to out (the writer's steps 1 to 10).
void DrwAppendEncodedGroup(const QELDrwTextGroup& group, std::u32string& out);
void DrwAppendAscii(std::u32string& out, const std::string& ascii);
