// The accessible object a control hands out, asked as a screen reader asks it: every
// interface it gives is its own, and IDispatch gives the same Slovak texts as the direct
// calls.

#include "accessibility/accessible.h"
#include "platform/com.h"
#include "platform/text.h"

#include "program/layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

VARIANT Child(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::string Utf8(BSTR text) {
    std::string out = text ? WideToUtf8({text, SysStringLen(text)}) : std::string();
    SysFreeString(text);
    return out;
}

// A property read through IDispatch::Invoke, with the child as its argument or none.
HRESULT Get(IDispatch* object, DISPID id, const VARIANT* child, VARIANT& result) {
    VARIANT argument = child ? *child : VARIANT{};
    DISPPARAMS params{child ? &argument : nullptr, nullptr, child ? 1u : 0u, 0};
    VariantInit(&result);
    UINT badArgument = 0;
    return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &result,
                          nullptr, &badArgument);
}

// The identity COM compares: the object's IUnknown.
IUnknown* Identity(IUnknown* object) {
    IUnknown* unknown = nullptr;
    if (FAILED(object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown))))
        return nullptr;
    unknown->Release(); // the object stays alive through the test's own reference
    return unknown;
}

class AccessibleObject : public testing::Test {
protected:
    void SetUp() override {
        // A message-only window: the tests run without a display.
        button_ = CreateWindowExW(0, L"BUTTON", L"x", 0, 0, 0, 80, 30, HWND_MESSAGE, nullptr,
                                  nullptr, nullptr);
        ASSERT_TRUE(button_);
        NameForScreenReaders(button_, program::ControlNamed("Button1"));
        ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(
            button_, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), object_.PutVoid()));
    }
    void TearDown() override {
        object_.Reset();
        if (button_) DestroyWindow(button_);
    }

    ComApartment com_;
    HWND button_ = nullptr;
    ComPtr<IAccessible> object_;
};

TEST_F(AccessibleObject, InvokeGivesTheSameTextsAsTheDirectCalls) {
    const VARIANT self = Child(CHILDID_SELF);
    BSTR text = nullptr;
    ASSERT_HRESULT_SUCCEEDED(object_->get_accName(self, &text));
    EXPECT_EQ(Utf8(text), "Motýľ");
    ASSERT_HRESULT_SUCCEEDED(object_->get_accDescription(self, &text));
    EXPECT_EQ(Utf8(text), "Nakreslí jedného motýľa");

    const struct {
        DISPID id;
        const char* text;
    } properties[] = {{DISPID_ACC_NAME, "Motýľ"},
                      {DISPID_ACC_DESCRIPTION, "Nakreslí jedného motýľa"}};
    for (const auto& p : properties) {
        for (const VARIANT* child : {&self, static_cast<const VARIANT*>(nullptr)}) {
            SCOPED_TRACE(std::string(p.text) + (child ? " asked of the object itself"
                                                      : " asked "
                                                        "of no one"));
            VARIANT result;
            ASSERT_HRESULT_SUCCEEDED(Get(object_.Get(), p.id, child, result));
            ASSERT_EQ(result.vt, VT_BSTR);
            EXPECT_EQ(Utf8(result.bstrVal), p.text);
        }
    }
    VARIANT role;
    ASSERT_HRESULT_SUCCEEDED(Get(object_.Get(), DISPID_ACC_ROLE, &self, role));
    EXPECT_EQ(role.vt, VT_I4);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_PUSHBUTTON);
}

TEST_F(AccessibleObject, AnswersEveryInterfaceItHandsOutAsItself) {
    IUnknown* const self = Identity(object_.Get());
    ASSERT_TRUE(self);
    ComPtr<IOleWindow> window;
    ASSERT_HRESULT_SUCCEEDED(object_->QueryInterface(IID_IOleWindow, window.PutVoid()));
    EXPECT_EQ(Identity(window.Get()), self);
    HWND shown = nullptr;
    ASSERT_HRESULT_SUCCEEDED(window->GetWindow(&shown));
    EXPECT_EQ(shown, button_);
    // And back: what a reader asks of the window interface is this object's answer.
    ComPtr<IAccessible> again;
    ASSERT_HRESULT_SUCCEEDED(window->QueryInterface(__uuidof(IAccessible), again.PutVoid()));
    BSTR text = nullptr;
    ASSERT_HRESULT_SUCCEEDED(again->get_accName(Child(CHILDID_SELF), &text));
    EXPECT_EQ(Utf8(text), "Motýľ");

    ComPtr<IEnumVARIANT> children;
    if (SUCCEEDED(object_->QueryInterface(IID_IEnumVARIANT, children.PutVoid()))) {
        EXPECT_EQ(Identity(children.Get()), self);
        ComPtr<IDispatch> dispatch;
        ASSERT_HRESULT_SUCCEEDED(children->QueryInterface(IID_IDispatch, dispatch.PutVoid()));
        VARIANT name;
        ASSERT_HRESULT_SUCCEEDED(Get(dispatch.Get(), DISPID_ACC_NAME, nullptr, name));
        EXPECT_EQ(Utf8(name.bstrVal), "Motýľ");
    }
}

} // namespace
