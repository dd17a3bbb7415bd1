/*
 * A single frame layout lives for the whole process and tracks which editor is current. It
 * dispatches an EditorActivated event when the current editor changes. It records each
 * subscription it registers with the callback manager so that subscriptions can be removed later
 * by subscriber and event. Before each add or remove it drops entries whose callbacks are no
 * longer registered. It also finds the sheet viewer of the current window when that window is a
 * drawing window.
 */
#include "QELFrmLayout.h"

#include <algorithm>
#include <cstring>

#include "QELEventSubscriber.h"
#include "QELFrmEditor.h"
#include "QELFrmEvent.h"
#include "QELDraftingViewer.h"
#include "QELGraphAndDrwWindow.h"

QEL_IMPLEMENT_CLASS(QELFrmEvent, QELNotification, Implementation, "ApplicationFrame")

int QELFrmEvent::IsAKindOf(const char* name) const {
  // A frame event is a kind of its own name as well as of whatever the base class accepts.
  return (name && _name == name) || QELNotification::IsAKindOf(name);
}

QELFrmLayout* QELFrmLayout::GetCurrentLayout() {
  // Created on first use and never deleted.
  static QELFrmLayout* layout = new QELFrmLayout();  // lives as long as the process
  return layout;
}

QELCallback QELFrmLayout::AddCallback(QELEventSubscriber* subscriber, const char* event,
                                      QELCallbackMethod method, void* data) {
  ForgetRemoved();
  QELCallback id = QELCallbackManager::AddCallback(subscriber, this, event, method, data);
  // Only callbacks that got a non-zero id are recorded.
  if (id) _subscriptions.push_back({subscriber, event, id});
  return id;
}

int QELFrmLayout::RemoveCallbacks(QELEventSubscriber* subscriber, const char* event) {
  ForgetRemoved();
  int removed = 0;
  std::erase_if(_subscriptions, [&](const Subscription& s) {
    // A null event matches nothing, so such a call removes nothing.
    if (s.subscriber != subscriber || !event || s.event != event) return false;
    // Matching entries are dropped even when removal fails, but only successful removals are
    // counted.
    removed += SUCCEEDED(QELCallbackManager::RemoveCallback(s.id)) ? 1 : 0;
    return true;
  });
  return removed;
}

// Callbacks go with their dying subscribers, behind the layout's back.
void QELFrmLayout::ForgetRemoved() {
  std::erase_if(_subscriptions,
                [](const Subscription& s) { return !QELCallbackManager::IsRegistered(s.id); });
}

void QELFrmLayout::ActivateEditor(QELFrmEditor* editor) {
  // Activating the current editor again sends no event. A null editor is made current, also
  // without an event.
  if (QELFrmEditor::GetCurrentEditor() == editor) return;
  QELFrmEditor::MakeCurrent(editor);
  if (!editor) return;
  auto* event = new QELFrmEvent(QELFrmEvent::EditorActivated, editor);
  _manager.Dispatch(event);
  // Dispatch has run, so the reference from creation is released.
  event->Release();
}

QEL2DViewer* QELFrmLayout::GetCurrentViewer() const {
  // Any other kind of window has no sheet viewer and gives null.
  auto* drawingWindow = dynamic_cast<QELGraphAndDrwWindow*>(_currentWindow);
  return drawingWindow ? drawingWindow->GetCurrentSheetViewer() : nullptr;
}
