// The layout of the application frame: the windows it shows and the one the user
// works in (the current window), and the publisher of the frame's named events
// (QELFrmEvent) through its callback manager. One layout is current in the process.
#pragma once

#include <string>
#include <vector>

#include "QELBaseUnknown.h"
#include "QELCallbackManager.h"

class QEL2DViewer;
class QELEventSubscriber;
class QELFrmEditor;
class QELFrmWindow;

class QELFrmLayout : public QELBaseUnknown {
 public:
  // Made on first use, kept until the process ends.
  static QELFrmLayout* GetCurrentLayout();

  // Dispatches the layout's events to their callbacks.
  QELCallbackManager* GetCallbackManager() { return &_manager; }
  // Subscribes to a named event of the layout (0 for a missing argument); the
  // subscriber's death removes its callbacks.
  QELCallback AddCallback(QELEventSubscriber* subscriber, const char* event,
                          QELCallbackMethod method, void* data = nullptr);
  // Removes the subscriber's callbacks for the event; answers how many there were.
  int RemoveCallbacks(QELEventSubscriber* subscriber, const char* event);

  // Makes the editor current; when it was not, the callbacks of
  // QELFrmEvent::EditorActivated are called (a null editor: none is current, no event).
  void ActivateEditor(QELFrmEditor* editor);

  // Not owned: whoever shows a window makes it current and takes it away before it dies.
  QELFrmWindow* GetCurrentWindow() const { return _currentWindow; }
  void SetCurrentWindow(QELFrmWindow* window) { _currentWindow = window; }
  // The viewer the user looks through: the sheet viewer of the current window when that
  // is a drawing window showing a sheet; null otherwise (no window, another kind, no sheet).
  QEL2DViewer* GetCurrentViewer() const;

 private:
  QELFrmLayout() : _manager(this) {}
  struct Subscription {
    const QELEventSubscriber* subscriber;  // identity only
    std::string event;
    QELCallback id;
  };
  void ForgetRemoved();

  QELCallbackManager _manager;
  std::vector<Subscription> _subscriptions;
  QELFrmWindow* _currentWindow = nullptr;
};
