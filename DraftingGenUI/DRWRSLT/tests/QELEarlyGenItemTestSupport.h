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

// A new generated item in the view's container; listed in the generative feature's
// "GeneratedGeometry" (so that its father is the generative feature) unless told not.
QELIDrawEdge_var NewGenItem(QELGenDrwTestView& view, bool listed = true);
// The drawing's geometry factory (through the drawing container); one reference.
QELGeoFactory* DrawingGeoFactory(QELGenDrwTestView& view);

// The item's block values by position; 0 or empty when the position is not stored.
int StoredInteger(const QELBaseUnknown_var& item, int position);
QELBaseUnknown_var StoredExternal(const QELBaseUnknown_var& item, int position);
QELISpecObject_var StoredFeature(const QELBaseUnknown_var& item, int position);
void StoreInteger(const QELBaseUnknown_var& item, int value, int position);

// Collects a trace channel up to a level while it lives.
class GenDrwTraceCapture {
 public:
  GenDrwTraceCapture(const char* channel, int level) : _channel(channel) {
    QELTrace::SetSink(&_sink);
    QELTrace::Enable(channel, level);
  }
  ~GenDrwTraceCapture() {
    QELTrace::SetSink(nullptr);
    QELTrace::Enable(_channel.c_str(), 0);
  }
  GenDrwTraceCapture(const GenDrwTraceCapture&) = delete;
  GenDrwTraceCapture& operator=(const GenDrwTraceCapture&) = delete;
  std::string Text() const { return _sink.str(); }
  // How many times the text was written.
  int Count(const std::string& text) const {
    const std::string all = _sink.str();
    int count = 0;
    for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
  }

 private:
  std::string _channel;
  std::ostringstream _sink;
};

// Collects "GEN_DRW_ERR" up to level 4 while it lives.
class GenItemErrTrace : public GenDrwTraceCapture {
 public:
  GenItemErrTrace() : GenDrwTraceCapture("GEN_DRW_ERR", 4) {}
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
