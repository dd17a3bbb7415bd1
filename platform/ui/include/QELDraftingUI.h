// Settings of the drafting user interface that commands read.
#pragma once

// The look of the orientation controls of view previews: 1 arrow images, 2 the view
// manipulator, any other value none. 2 until set.
int GetKorviUILook();
void SetKorviUILook(int look);
