// The scripting engine reaches drawing objects through the platform's scripting base
// interfaces: asked for a base, an object registered only for the drawing interface
// must answer with it, and the base's operations must reach the implementation in
// the base's slots.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "QELIADrawingDocument.h"
#include "QELIADrawingPageSetup.h"
#include "QELIADrawingWelding.h"
#include "QELIADrawingWeldings.h"
#include "QELMetaClass.h"
#include "TIE_QELIADrawingWelding.h"
#include "TIE_QELIADrawingWeldings.h"

namespace {
// The result points into text's own buffer, so it is valid only while that string lives and is
// unchanged.
BSTR Text(const std::u16string& text) { return const_cast<char16_t*>(text.c_str()); }
}  // namespace

// A welding answering only what the test reads; the rest keeps the slots filled.
class FakeWelding : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  // Members the tests don't read clear their output and fail; get_Name, put_Name and the X
  // accessors keep real values in name_ and x_.
  HRESULT get_Application(QELBaseDispatch** application) {
    *application = nullptr;
    return E_NOTIMPL;
  }
  HRESULT get_Parent(QELBaseDispatch** parent) {
    *parent = nullptr;
    return E_NOTIMPL;
  }
  HRESULT get_Name(BSTR* name) {
    *name = Text(name_);
    return S_OK;
  }
  HRESULT put_Name(BSTR name) {
    // The characters up to the terminating null are copied into name_, so the caller's string can
    // go afterwards.
    name_ = name;
    return S_OK;
  }
  HRESULT GetItem(BSTR, QELBaseDispatch** item) {
    *item = nullptr;
    return E_FAIL;
  }
  HRESULT get_X(double* x) {
    *x = x_;
    return S_OK;
  }
  HRESULT put_X(double x) {
    x_ = x;
    return S_OK;
  }
  HRESULT get_Y(double*) { return E_NOTIMPL; }
  HRESULT put_Y(double) { return E_NOTIMPL; }
  HRESULT get_Angle(double*) { return E_NOTIMPL; }
  HRESULT put_Angle(double) { return E_NOTIMPL; }
  HRESULT GetSymbol(int*, int) { return E_NOTIMPL; }
  HRESULT SetSymbol(int, int) { return E_NOTIMPL; }
  HRESULT GetComplementarySymbol(int*, int) { return E_NOTIMPL; }
  HRESULT SetComplementarySymbol(int, int) { return E_NOTIMPL; }
  HRESULT GetTextRange(int, QELIADrawingTextRange**) { return E_NOTIMPL; }

 private:
  std::u16string name_ = u"Weld 1";
  double x_ = 0.0;
};

// A collection of weldings whose count the test sets.
class FakeWeldings : public QELBaseUnknown {
  QEL_DECLARE_CLASS
 public:
  HRESULT get_Application(QELBaseDispatch**) { return E_NOTIMPL; }
  HRESULT get_Parent(QELBaseDispatch**) { return E_NOTIMPL; }
  // Records which name reached the implementation, so the test can compare it with what it passed
  // through the collection base.
  HRESULT GetItem(BSTR name, QELBaseDispatch** item) {
    *item = nullptr;
    lastName = name;
    return S_OK;
  }
  HRESULT get_Name(BSTR*) { return E_NOTIMPL; }
  HRESULT get_Count(int* count) {
    *count = this->count;
    return S_OK;
  }
  HRESULT get__NewEnum(QELBaseUnknown**) { return E_NOTIMPL; }
  HRESULT Add(int, double, double, QELIADrawingWelding**) { return E_NOTIMPL; }
  HRESULT Remove(int) { return E_NOTIMPL; }
  HRESULT Item(int, QELIADrawingWelding**) { return E_NOTIMPL; }

  // Public so that the test can choose what get_Count answers.
  int count = 0;
  std::u16string lastName;
};

// Registers both fakes as implementations and ties each scripting interface to its fake.
QEL_IMPLEMENT_CLASS(FakeWelding, QELBaseUnknown, Implementation, "DraftingInterfacesTests")
QEL_IMPLEMENT_CLASS(FakeWeldings, QELBaseUnknown, Implementation, "DraftingInterfacesTests")
QEL_TIE(QELIADrawingWelding, FakeWelding, 5);
QEL_TIE(QELIADrawingWeldings, FakeWeldings, 5);

// Compile-time checks that each drawing handle converts to its scripting base handle, and the
// collection handle to the dispatch handle.
static_assert(std::is_convertible_v<QELIADrawingWelding_var, QELIABase_var>);
static_assert(std::is_convertible_v<QELIADrawingWeldings_var, QELIACollection_var>);
static_assert(std::is_convertible_v<QELIADrawingDocument_var, QELIABase_var>);
static_assert(std::is_convertible_v<QELIADrawingPageSetup_var, QELIABase_var>);
static_assert(std::is_convertible_v<QELIACollection_var, QELBaseDispatch_var>);

TEST(AutomationInterfaces, AnObjectAskedForItsScriptingBaseAnswersThroughTheBaseSlots) {
  QELBaseUnknown_var welding(new FakeWelding, QELAdopt);
  // Only the welding interface is tied to the fake, yet asking for the scripting base succeeds.
  QELIABase_var base(welding);
  ASSERT_TRUE(base);
  BSTR name = nullptr;
  ASSERT_EQ(base->get_Name(&name), S_OK);
  EXPECT_EQ(std::u16string(name), u"Weld 1");
  std::u16string renamed = u"Weld 7";
  EXPECT_EQ(base->put_Name(Text(renamed)), S_OK);

  // The drawing interface and its base reach the same implementation.
  QELIADrawingWelding_var drawing(base);
  ASSERT_TRUE(drawing);
  ASSERT_EQ(drawing->get_Name(&name), S_OK);
  EXPECT_EQ(std::u16string(name), u"Weld 7");
  EXPECT_EQ(drawing->put_X(12.5), S_OK);
  double x = 0.0;
  EXPECT_EQ(drawing->get_X(&x), S_OK);
  EXPECT_EQ(x, 12.5);
  // A welding offers no collection base.
  EXPECT_FALSE(QELIACollection_var(drawing));
}

TEST(AutomationInterfaces, ACollectionAnswersItsCountAndItemsThroughTheCollectionBase) {
  // The raw pointer is kept to set count and read lastName; the adopting handle keeps the object
  // alive.
  auto* impl = new FakeWeldings;
  QELBaseUnknown_var weldings(impl, QELAdopt);
  impl->count = 3;
  QELIACollection_var collection(weldings);
  ASSERT_TRUE(collection);
  int count = 0;
  EXPECT_EQ(collection->get_Count(&count), S_OK);
  EXPECT_EQ(count, 3);
  std::u16string wanted = u"Weld 2";
  QELBaseDispatch* item = nullptr;
  // The name travels through the collection base's GetItem slot into FakeWeldings::GetItem.
  EXPECT_EQ(collection->GetItem(Text(wanted), &item), S_OK);
  EXPECT_EQ(impl->lastName, u"Weld 2");
  // A collection offers no named-object base.
  EXPECT_FALSE(QELIABase_var(weldings));
}

TEST(AutomationInterfaces, DocumentAndPageSetupAreNamedObjectsOfTheScriptingLayer) {
  // The drawing document's five first operations come from the named-object base.
  EXPECT_EQ(QELIADrawingDocument::MetaObject()->GetBase(), QELIADocument::MetaObject());
  // The drawing document reaches QELIABase through QELIADocument, while the page setup derives
  // from QELIABase directly.
  EXPECT_EQ(QELIADocument::MetaObject()->GetBase(), QELIABase::MetaObject());
  EXPECT_EQ(QELIAPageSetup::MetaObject()->GetBase(), QELIABase::MetaObject());
  EXPECT_EQ(QELIACollection::MetaObject()->GetBase(), QELBaseDispatch::MetaObject());
  for (QELMetaClass* meta : {QELIABase::MetaObject(), QELIACollection::MetaObject(),
                             QELIADocument::MetaObject(), QELIAPageSetup::MetaObject()})
    EXPECT_STREQ(meta->GetFrameworkName(), "InfInterfaces") << meta->IsA();
}
