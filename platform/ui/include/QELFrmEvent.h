// A named event of the application frame (an editor became current, ...): callbacks
// subscribe to it by its name as to a notification class, on the publisher that sends
// it (the frame layout).
#pragma once

#include <string>

#include "QELNotification.h"

class QELFrmEditor;

class QELFrmEvent : public QELNotification {
  QEL_DECLARE_CLASS
 public:
  // An editor became the current one (the frame editor's event).
  static constexpr const char* EditorActivated = "EDITOR_ACTIVATED";

  // The editor the event concerns, if any (not held: the frame keeps its editors).
  explicit QELFrmEvent(const char* name, QELFrmEditor* editor = nullptr)
      : _name(name ? name : ""), _editor(editor) {}
  const char* GetEventName() const { return _name.c_str(); }
  QELFrmEditor* GetEditor() const { return _editor; }
  // A kind of its own event name, besides its classes.
  int IsAKindOf(const char* name) const override;
  QELNotification* Clone() const override { return new QELFrmEvent(*this); }

 private:
  std::string _name;
  QELFrmEditor* _editor;
};
