// The application of the process and its delayed destruction. Dialog windows and
// commands are not destroyed while the code that shows or runs them may still be on
// the stack: they ask for their destruction, and the application destroys them later,
// when it flushes (the event loop does it between events; headless code and tests
// call FlushDelayedDestructions themselves).
#pragma once

#include <vector>

class QELApplication;

// An object that dies through delayed destruction. It lives on the heap only: its
// destructor is not public, so neither the stack nor a plain delete can end it.
class QELDelayedDestroyable {
 public:
  QELDelayedDestroyable(const QELDelayedDestroyable&) = delete;
  QELDelayedDestroyable& operator=(const QELDelayedDestroyable&) = delete;

  // Queues the object for destruction at the next flush; asking again changes nothing.
  // The object stays usable until then.
  void RequestDelayedDestruction();
  int IsDestructionRequested() const { return _requested ? 1 : 0; }

 protected:
  QELDelayedDestroyable() = default;
  virtual ~QELDelayedDestroyable();

 private:
  friend class QELApplication;
  bool _requested = false;
};

class QELApplication {
 public:
  // The one application of the process, made on first use. At the end of the process
  // it destroys what is still queued, so that nothing queued is leaked.
  static QELApplication* MainApplication();

  // Destroys every queued object, oldest request first, including those queued by
  // the destructors it runs; answers how many it destroyed.
  int FlushDelayedDestructions();
  // The objects queued and not yet destroyed, oldest request first.
  const std::vector<QELDelayedDestroyable*>& GetPendingDestructions() const { return _pending; }

  QELApplication(const QELApplication&) = delete;
  QELApplication& operator=(const QELApplication&) = delete;

 private:
  friend class QELDelayedDestroyable;
  QELApplication();
  ~QELApplication();

  void Queue(QELDelayedDestroyable* object);
  void Forget(QELDelayedDestroyable* object);

  std::vector<QELDelayedDestroyable*> _pending;
};
