// Stand-ins of the annotation and dress-up features the factories make, which are not
// built yet: balloons, datum symbols, tolerance frames, roughness symbols,
// axis lines, centre lines and threads, shaped
// as the real ones (their late types, the draft catalog's start-ups and attributes),
// keeping what they are told in those attributes. They answer only while a factory
// test has them on, so that the other tests of the program see the shipped features.
// Associative positions and orientations keep what they are told and answer the result
// set by SetComputeResult from ComputeProcess (S_OK again whenever the stand-ins are
// switched); the point they computed is the one they were given.
// Beside them, a test catalog of picked elements: "DrwFactTestElement" (a 2D element
// standing for a circle of radius "Radius") and "DrwFactTestPath" (a path object, which
// resolves to no reference while "DRW_PATH" is not set).
#pragma once

#include "QELISpecObject.h"
#include "QELUnicodeString.h"

namespace drw_fact_test {

extern const char* const CatalogName;  // "DrwFactTestCatalog.feat"

void SetStandInsActive(bool active);
// What the next ComputeProcess of an associative position or orientation answers.
void SetComputeResult(HRESULT result);

// Reads and writes of the features' attributes by name, for the tests.
QELISpecObject_var FeatureAt(const QELBaseUnknown_var& feature, const char* name, int position = 0);
int CountOf(const QELBaseUnknown_var& feature, const char* name);
int IntAt(const QELBaseUnknown_var& feature, const char* name, int position = 0);
double RealAt(const QELBaseUnknown_var& feature, const char* name, int position = 0);
QELUnicodeString StringAt(const QELBaseUnknown_var& feature, const char* name);
int HasValue(const QELBaseUnknown_var& feature, const char* name, int position = 0);
void SetFeature(const QELBaseUnknown_var& feature, const char* name,
                const QELBaseUnknown_var& value);
void SetInt(const QELBaseUnknown_var& feature, const char* name, int value);
void SetReal(const QELBaseUnknown_var& feature, const char* name, double value);
void SetString(const QELBaseUnknown_var& feature, const char* name, const QELUnicodeString& value);

}  // namespace drw_fact_test
