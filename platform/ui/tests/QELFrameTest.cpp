// The application frame as the view commands use it: the current layout's named
// events (an editor becoming current), its current window with progress bar and busy
// cursor, the drawing window's sheet viewer, and the UI look.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QELDraftingUI.h"
#include "QELDraftingViewer.h"
#include "QELEventSubscriber.h"
#include "QELFrmEditor.h"
#include "QELFrmEvent.h"
#include "QELFrmLayout.h"
#include "QELGraphAndDrwWindow.h"

namespace {

// Remembers the editors it was told about, and which one was current then.
class EditorListener : public QELEventSubscriber {
 public:
  // Callback the layout calls. It records the event's editor and the editor current at call time,
  // so the test can check that the editor is made current before the notification goes out.
  void OnEditorActivated(QELBaseUnknown*, QELNotification* notification, void*, QELCallback) {
    told.push_back(static_cast<QELFrmEvent*>(notification)->GetEditor());
    currentThen.push_back(QELFrmEditor::GetCurrentEditor());
  }
  // Registers this listener with the current layout for the named event. It answers the callback
  // id, and 0 means the registration was refused.
  QELCallback Subscribe(const char* event) {
    return QELFrmLayout::GetCurrentLayout()->AddCallback(
        this, event, static_cast<QELCallbackMethod>(&EditorListener::OnEditorActivated));
  }
  std::vector<QELFrmEditor*> told;
  std::vector<QELFrmEditor*> currentThen;
};

class FrameTest : public ::testing::Test {
 protected:
  // Clears the layout's current editor and window, so nothing points at this test's editors and
  // windows after they are destroyed.
  void TearDown() override {
    layout->ActivateEditor(nullptr);
    layout->SetCurrentWindow(nullptr);
  }
  // The layout is shared across tests, so TearDown must undo what each test sets on it.
  QELFrmLayout* layout = QELFrmLayout::GetCurrentLayout();
  QELFrmEditor part{nullptr};
  QELFrmEditor drawing{nullptr};
};

}  // namespace

TEST_F(FrameTest, EditorActivatedReachesSubscribersWhenAnEditorBecomesCurrent) {
  EditorListener listener, otherEvent;
  ASSERT_NE(listener.Subscribe(QELFrmEvent::EditorActivated), 0);
  // A subscriber to another event shows that callbacks are filtered by event name.
  otherEvent.Subscribe("EDITOR_CLOSED");
  layout->ActivateEditor(&part);
  layout->ActivateEditor(&part);  // current already: nothing became current
  QELFrmEditor::SetCurrentEditor(&drawing);  // however the editor is made current
  layout->ActivateEditor(nullptr);  // no editor is activated
  // Trace: the first activation tells part, the repeat tells nothing, SetCurrentEditor tells
  // drawing, and the null activation tells nothing.
  EXPECT_EQ(listener.told, (std::vector<QELFrmEditor*>{&part, &drawing}));
  EXPECT_EQ(listener.currentThen, listener.told) << "told once the editor is current";
  EXPECT_TRUE(otherEvent.told.empty());
  EXPECT_EQ(QELFrmEditor::GetCurrentEditor(), nullptr);
}

TEST_F(FrameTest, UnsubscribedOrDeadSubscribersAreNoLongerCalled) {
  EditorListener listener;
  listener.Subscribe(QELFrmEvent::EditorActivated);
  // Two registrations for the same event. RemoveCallbacks removes both, answers 2, and answers 0
  // when asked again.
  listener.Subscribe(QELFrmEvent::EditorActivated);
  listener.Subscribe("EDITOR_CLOSED");
  EXPECT_EQ(layout->RemoveCallbacks(&listener, QELFrmEvent::EditorActivated), 2);
  EXPECT_EQ(layout->RemoveCallbacks(&listener, QELFrmEvent::EditorActivated), 0);
  layout->ActivateEditor(&part);
  EXPECT_TRUE(listener.told.empty());

  auto dying = std::make_unique<EditorListener>();
  QELCallback id = dying->Subscribe(QELFrmEvent::EditorActivated);
  // Destroying the subscriber unregisters its callbacks, so its id is no longer registered.
  dying.reset();
  EXPECT_EQ(QELCallbackManager::IsRegistered(id), 0);
  layout->ActivateEditor(&drawing);  // must not reach the dead subscriber
  // A null subscriber is refused with id 0.
  EXPECT_EQ(layout->AddCallback(nullptr, QELFrmEvent::EditorActivated, nullptr), 0);
}

TEST_F(FrameTest, WindowRecordsProgressAndBusyCursorAndRefusesBadValues) {
  QELGraphAndDrwWindow window;
  layout->SetCurrentWindow(&window);
  ASSERT_EQ(layout->GetCurrentWindow(), &window);

  window.SetBusyCursor(1);
  window.SetProgressBarVisibility(1);
  EXPECT_EQ(window.SetProgressBarRange(0, 10), S_OK);
  EXPECT_EQ(window.SetProgressBarValue(10), S_OK);
  // 11 is above the range 0 to 10, so it is refused and the value stays 10.
  EXPECT_EQ(window.SetProgressBarValue(11), E_INVALIDARG);
  // A minimum above the maximum is refused.
  EXPECT_EQ(window.SetProgressBarRange(5, 4), E_INVALIDARG);
  EXPECT_EQ(window.SetProgressBarRange(0, 5), S_OK);  // the value follows the range
  window.SetProgressBarLabel("Preview");
  window.SetProgressBarVisibility(0);
  window.SetBusyCursor(0);
  // Only accepted calls reach the record. The two refused calls are missing from it.
  std::vector<std::string> expected{"busy on",   "progress shown", "range 0 10",      "value 10",
                                    "range 0 5", "label Preview",  "progress hidden", "busy off"};
  EXPECT_EQ(window.GetRecord(), expected);
  EXPECT_EQ(window.GetProgressBarValue(), 5);
  EXPECT_STREQ(window.GetProgressBarLabel(), "Preview");
  EXPECT_EQ(window.IsProgressBarVisible(), 0);
  EXPECT_EQ(window.IsBusyCursor(), 0);
}

TEST_F(FrameTest, DrawingWindowAnswersItsSheetViewerOrNone) {
  QELGraphAndDrwWindow window;
  EXPECT_EQ(window.GetCurrentSheetViewer(), nullptr);
  QELDraftingViewer viewer;
  window.SetCurrentSheetViewer(&viewer);
  EXPECT_EQ(window.GetCurrentSheetViewer(), &viewer);
}

TEST_F(FrameTest, CurrentViewerIsTheSheetViewerOfTheCurrentDrawingWindow) {
  // With no current window there is no viewer, and a plain frame window has none either.
  EXPECT_EQ(layout->GetCurrentViewer(), nullptr);
  QELFrmWindow plain;
  layout->SetCurrentWindow(&plain);
  EXPECT_EQ(layout->GetCurrentViewer(), nullptr);
  QELGraphAndDrwWindow window;
  layout->SetCurrentWindow(&window);
  EXPECT_EQ(layout->GetCurrentViewer(), nullptr);  // no sheet shown yet
  QELDraftingViewer viewer;
  window.SetCurrentSheetViewer(&viewer);
  EXPECT_EQ(layout->GetCurrentViewer(), &viewer);
  // Clears the current window before the stack window is destroyed.
  layout->SetCurrentWindow(nullptr);
}

TEST(DraftingUI, LookIsTheViewManipulatorUntilSet) {
  // The look is a global setting that starts at 2. The test puts 2 back for the others.
  EXPECT_EQ(GetKorviUILook(), 2);
  SetKorviUILook(1);
  EXPECT_EQ(GetKorviUILook(), 1);
  SetKorviUILook(2);
}
