// The kind of annotation a selection code of an Elder annotation entity designates:
// the engine's kind, with 2 and 200 telling the two value selections of a dimension
// apart.
#pragma once

int DecodeAnndSelection(int code);
