// A path object: a 2D element as reached through a path of owners (item 0 the
// element, then the objects it was reached through), with a change counter that the
// path adapters compare with their stamp. Made only by the path-object factories.
#pragma once

#include <optional>
#include <string>

#include "QELBaseUnknown.h"
#include "QELMathTransformation2D.h"
#include "QELVar.h"
#include "QELMetaClass.h"

class QELIUnknownList;

class QELPathObject : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  QELPathObject() = default;
  // Holds a reference on path (none when null). When the last item is not a feature,
  // the item before it names it, and the name is kept to find it again.
  explicit QELPathObject(QELIUnknownList* path);
  QELPathObject(const QELPathObject&) = delete;
  QELPathObject& operator=(const QELPathObject&) = delete;
  ~QELPathObject() override;

  // QELIPathObject
  HRESULT GetPath(QELIUnknownList** path);

  // Item 0 as a base object; empty without path or item.
  QELBaseUnknown_var GetRootElement();
  int GetTS() const { return _counter; }
  void SetTS(int value) { _counter = value; }

 private:
  std::optional<std::u16string> _name;
  QELIUnknownList* _path = nullptr;
  // Once the named item was missed, the list ends at its owner: later calls search the
  // name again from there instead of shrinking the list further.
  bool _lastMissing = false;
  int _counter = 0;
};

class QELPath2DCircle : public QELPathObject {
  QEL_DECLARE_CLASS
 public:
  QELPath2DCircle() = default;
  explicit QELPath2DCircle(QELIUnknownList* path) : QELPathObject(path) {}
};
class QELPath2DEllipse : public QELPathObject {
  QEL_DECLARE_CLASS
 public:
  QELPath2DEllipse() = default;
  explicit QELPath2DEllipse(QELIUnknownList* path) : QELPathObject(path) {}
};
class QELPath2DLine : public QELPathObject {
  QEL_DECLARE_CLASS
 public:
  QELPath2DLine() = default;
  explicit QELPath2DLine(QELIUnknownList* path) : QELPathObject(path) {}
};
class QELPath2DPoint : public QELPathObject {
  QEL_DECLARE_CLASS
 public:
  QELPath2DPoint() = default;
  explicit QELPath2DPoint(QELIUnknownList* path) : QELPathObject(path) {}
};

// The base of extensions that cache a result computed from their path object: the
// cache is good while the stamp equals the path object's change counter.
class QELPathAdapter : public QELBaseUnknown {
 public:
  QELPathAdapter() = default;
  QELPathAdapter(const QELPathAdapter&) = delete;
  QELPathAdapter& operator=(const QELPathAdapter&) = delete;

  bool IsUpToDate() const;
  void SetUpToDate();

 protected:
  // The extended path object, or null.
  QELPathObject* PathObject() const;

 private:
  int _stamp = -1;
};

// The base of the geometry adapters: the placement of the path's element in the
// coordinates of its top, composed from every item's QELIInPlace2D, recomputed only
// after the path object's counter moved.
class QELPathGeom2D : public QELPathAdapter {
  QEL_DECLARE_CLASS
 public:
  QELMathTransformation2D GetTransfoToApply();
  QELMathTransformation2D GetInverseTransfoToApply();
  // How many times the placement was composed (for tests of the caching).
  int GetComputeCount() const { return _computed; }

 private:
  void ComputeTransfo();

  QELMathTransformation2D _placement;
  QELMathTransformation2D _inverse;
  int _computed = 0;
};
