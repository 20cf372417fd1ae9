/*
 * Gives a window's accessible object a name, description and role of the program's own, on top of
 * the object the system makes. AnnotatedProc, installed by NameForScreenReaders, catches
 * WM_GETOBJECT and calls AnswerGetObject, which wraps the system's object in an Annotated and
 * turns it into a message result. The wrapper owns one reference to the system's object and gives
 * it up when its own count reaches zero. When there is no answer, the message goes on to the
 * control's own procedure.
 */
#include "accessible.h"

#include "text.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <utility>

namespace {

// A new kind needs a case here; until then it gets the general role at the end.
LONG RoleOf(program::ControlKind kind) {
    switch (kind) {
    case program::ControlKind::Image:
        return ROLE_SYSTEM_GRAPHIC;
    case program::ControlKind::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case program::ControlKind::Label:
        return ROLE_SYSTEM_STATICTEXT;
    case program::ControlKind::Edit:
        return ROLE_SYSTEM_TEXT;
    }
    return ROLE_SYSTEM_CLIENT;
}

// Both the type and the value are checked, since lVal means something only when the variant holds
// a VT_I4.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// On success the caller owns the new string and frees it with SysFreeString.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    if (text.empty()) {
        *out = nullptr;
        // Tells the client that the property has no text, which is not an error.
        return S_FALSE;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The system's object for the window with its name, description and role replaced; every
// other question goes to the system's object.
class Annotated final : public IAccessible {
public:
    // Takes over the caller's reference without an AddRef; the destructor releases it. Neither
    // pointer is checked later, so inner must not be null.
    Annotated(IAccessible* inner, std::wstring name, std::wstring description, LONG role)
        : inner_(inner), name_(std::move(name)), description_(std::move(description)), role_(role) {
    }
    // Two copies would each release the same inner_ pointer, so copying is ruled out.
    Annotated(const Annotated&) = delete;
    Annotated& operator=(const Annotated&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
            riid == __uuidof(IAccessible)) {
            *out = static_cast<IAccessible*>(this);
            // COM requires each pointer handed out to carry a reference, which the client later
            // releases.
            AddRef();
            return S_OK;
        }
        // What a client asks the system's object for beside IAccessible.
        if (riid == __uuidof(IOleWindow) || riid == __uuidof(IEnumVARIANT))
            return inner_->QueryInterface(riid, out);
        // The out pointer was already cleared above, as COM asks of a failed query.
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The result is saved before the delete, since references_ is gone afterwards.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return inner_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return inner_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        return inner_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v,
                                     EXCEPINFO* e, UINT* a) override {
        return inner_->Invoke(d, r, l, f, p, v, e, a);
    }

    // IAccessible: the three answers of our own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Only the object itself has the replaced name; its children keep the names the system
        // gives them.
        return IsSelf(child) ? Text(name_, name) : inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return IsSelf(child) ? Text(description_, description)
                             : inner_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // For a child the system's object also does the checking of the role pointer.
        if (!IsSelf(child)) return inner_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = role_;
        // The role is returned as a VT_I4 number, which lets the client look up the localised
        // wording.
        return S_OK;
    }

    // IAccessible: the system's answers.
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return inner_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
        return inner_->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override {
        // A child object is passed on as the system gives it, without a wrapper around it.
        return inner_->get_accChild(c, d);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override {
        // An edit field's current text comes through here, so it need not be copied into the
        // wrapper.
        return inner_->get_accValue(c, v);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override {
        return inner_->get_accState(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override {
        return inner_->get_accHelp(c, h);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return inner_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return inner_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return inner_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override {
        return inner_->get_accSelection(s);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return inner_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override {
        return inner_->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
        // The system works out the screen position at each call, so a moved or resized window
        // needs no update here.
        return inner_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long d, VARIANT s, VARIANT* e) override {
        return inner_->accNavigate(d, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override {
        return inner_->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override {
        return inner_->accDoDefaultAction(c);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override {
        // This leaves name_ as it was, so a later get_accName for the object itself still gives
        // the constructor's text.
        return inner_->put_accName(c, n);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override {
        return inner_->put_accValue(c, v);
    }

private:
    // Gives back the reference taken over in the constructor. It is private, so the object ends
    // through Release and must be made with new.
    ~Annotated() { inner_->Release(); }

    // Owned, though a plain pointer: exactly one reference, held for the wrapper's whole life.
    IAccessible* inner_;
    std::wstring name_, description_;
    LONG role_;
    // The initial one belongs to the creator, which must release it after handing the object on.
    std::atomic<ULONG> references_{1};
};

LRESULT CALLBACK AnnotatedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR control) {
    // A zero answer falls through to DefSubclassProc, so requests for other parts of the window
    // get their usual treatment.
    if (message == WM_GETOBJECT) {
        if (const LRESULT answer = AnswerGetObject(
                window, wParam, lParam, *reinterpret_cast<const program::Control*>(control)))
            return answer;
    } else if (message == WM_NCDESTROY) {
        // The same procedure and id as in SetWindowSubclass, or the entry would not be found. It
        // must go before the window does.
        RemoveWindowSubclass(window, AnnotatedProc, 0);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const program::Control& control,
                        const std::function<std::string()>& describe) {
    // Both sides are cut to 32 bits, because an id such as OBJID_CLIENT (-4) may or may not be
    // sign-extended in a 64-bit lParam.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&system))) ||
        !system)
        return 0;
    // The description is made afresh for each client-area request, so describe can report the
    // present state; an empty describe falls back on the layout's fixed text. From here the
    // wrapper owns system.
    auto* annotated = new Annotated(
        system, Utf8ToWide(control.AccessibleName),
        Utf8ToWide(describe ? describe() : std::string(control.AccessibleDescription)),
        RoleOf(control.Kind));
    // Packs the object into a value the client's side can turn back into an interface, taking a
    // reference of its own if it succeeds. After a failure the Release below destroys the wrapper.
    const LRESULT answer = LresultFromObject(__uuidof(IAccessible), wParam, annotated);
    annotated->Release(); // the answer holds its own reference
    // Error codes are negative and must not reach the client as an object, so they become 0.
    return answer > 0 ? answer : 0;
}

// The control is stored by address and read at later messages, so it has to stay in place as long
// as the window lives.
void NameForScreenReaders(HWND window, const program::Control& control) {
    SetWindowSubclass(window, AnnotatedProc, 0, reinterpret_cast<DWORD_PTR>(&control));
}
