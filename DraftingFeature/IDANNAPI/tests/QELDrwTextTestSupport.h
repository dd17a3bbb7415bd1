// Shared fixture of the rich-text tests: every test starts from a new header and
// frees the groups it made.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "QELDrwTextGroup.h"
#include "QELDrwTextGroupEdit.h"

class QELDrwTextTest : public ::testing::Test {
 protected:
  void SetUp() override { DeleteHeaderGroup(); }
  void TearDown() override {
    DeleteListOfGroup(groups);
    DeleteHeaderGroup();
  }

  // Appends a default group holding text; end positions follow the list.
  QELDrwTextGroup* Add(const char* text) {
    auto* group = new QELDrwTextGroup;
    int before = groups.Size() ? groups[groups.Size()]->EndPosition() : 0;
    group->SetEndPosition(before);
    group->SetString(text);
    groups.Append(group);
    return group;
  }

  // The groups' characters, each in brackets.
  std::string Texts() const {
    std::string out;
    for (const QELDrwTextGroup* group : groups) out += "[" + group->GetString(0).ToUTF8() + "]";
    return out;
  }

  std::string Ends() const {
    std::string out;
    for (const QELDrwTextGroup* group : groups) out += std::to_string(group->EndPosition()) + " ";
    return out;
  }

  int Prop(int position, int property) const {
    int value = 0;
    groups[position]->GetParam(property, value);
    return value;
  }

  QELListPtrQELDrwTextGroup groups;
};
