// What the generated-item tests share: items made as the element factory makes them
// in the test view, the drawing's geometry factory, reading an item's stored
// positions, and capturing the error trace.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "QELEarlySpecAttr.h"
#include "QELGenDrwTestView.h"
#include "QELGeoFactory.h"
#include "QELIDrawEdge.h"
#include "QELTrace.h"

// A new generated item in the view's container; listed in the stand-in's
// "GeneratedGeometry" (so that its father is the generative feature) unless told not.
QELIDrawEdge_var NewGenItem(QELGenDrwTestView& view, bool listed = true);
// The drawing's geometry factory (through the drawing container); one reference.
QELGeoFactory* DrawingGeoFactory(QELGenDrwTestView& view);

// The item's block values by position; 0 or empty when the position is not stored.
int StoredInteger(const QELBaseUnknown_var& item, int position);
QELBaseUnknown_var StoredExternal(const QELBaseUnknown_var& item, int position);
QELISpecObject_var StoredFeature(const QELBaseUnknown_var& item, int position);
void StoreInteger(const QELBaseUnknown_var& item, int value, int position);

// Collects "GEN_DRW_ERR" up to level 4 while it lives.
class GenItemErrTrace {
 public:
  GenItemErrTrace() {
    QELTrace::SetSink(&_sink);
    QELTrace::Enable("GEN_DRW_ERR", 4);
  }
  ~GenItemErrTrace() {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable("GEN_DRW_ERR", 0);
  }
  GenItemErrTrace(const GenItemErrTrace&) = delete;
  GenItemErrTrace& operator=(const GenItemErrTrace&) = delete;
  std::string Text() const { return _sink.str(); }

 private:
  std::ostringstream _sink;
};

// Sets an environment switch while it lives.
class GenItemEnvSwitch {
 public:
  explicit GenItemEnvSwitch(const char* name) : _name(name) { ::setenv(name, "1", 1); }
  ~GenItemEnvSwitch() { ::unsetenv(_name.c_str()); }
  GenItemEnvSwitch(const GenItemEnvSwitch&) = delete;
  GenItemEnvSwitch& operator=(const GenItemEnvSwitch&) = delete;

 private:
  std::string _name;
};
