/*
 * Answers WM_GETOBJECT for a window by wrapping the system's standard accessible object in an
 * Annotated, which replaces the name, description and role and forwards the other accessibility
 * questions. NameForScreenReaders subclasses a system control so that AnnotatedProc sees the
 * message first; AnswerGetObject then builds the wrapper and passes it to LresultFromObject, whose
 * result goes back to the asking client. The wrapper lives by its COM reference count, not by the
 * call that made it. A zero answer means default handling, so AnnotatedProc falls through to
 * DefSubclassProc.
 */
#include "accessibility/accessible.h"

#include "platform/com.h"
#include "platform/text.h"

#include <commctrl.h>

#include <atomic>
#include <utility>

namespace {

// With no default case, the compiler can point out a newly added kind that has no role yet.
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

// Any other variant, such as a positive child number, names something inside the window and is
// left to the system's object.
bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// Gives the caller a BSTR of its own, to be freed with SysFreeString. The length is passed along,
// so the copy does not stop at a NUL inside the text.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    if (text.empty()) {
        *out = nullptr;
        // S_FALSE with a null string is how MSAA says there is no such text. It is a success code,
        // so FAILED lets it pass in Invoke.
        return S_FALSE;
    }
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The child a dispatched property is asked of: its one optional argument, the object itself
// when left out.
HRESULT ChildArgument(DISPPARAMS* params, VARIANT& child) {
    // The self child is filled in first, so each early S_OK below already means the object itself.
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    if (!params || params->cArgs == 0) return S_OK;
    if (params->cArgs > 1 || params->cNamedArgs > 0) return DISP_E_BADPARAMCOUNT;
    VARIANT& given = params->rgvarg[0];
    // Automation passes an omitted optional argument as this error value, so it counts as no
    // argument.
    if (given.vt == VT_ERROR && given.scode == DISP_E_PARAMNOTFOUND) return S_OK;
    // Late-bound clients may send another numeric type: a VT_I2 holding 0 becomes a VT_I4 holding
    // 0, which IsSelf accepts. Text that is no number ends as a type mismatch.
    return VariantChangeType(&child, &given, 0, VT_I4) == S_OK ? S_OK : DISP_E_TYPEMISMATCH;
}

// The system's object for the window with its name, description and role replaced; every
// other question goes to the system's object. Every interface it hands out is its own, so a
// client that asks for one and then for another stays with this object.
class Annotated final : public IAccessible, public IOleWindow, public IEnumVARIANT {
public:
    // Takes over the reference held by inner, which must not be null because it is used at once.
    // If the query fails, children_ stays empty and QueryInterface refuses IEnumVARIANT.
    Annotated(ComPtr<IAccessible> inner, HWND window, std::wstring name, std::wstring description,
              LONG role)
        : inner_(std::move(inner)), window_(window), name_(std::move(name)),
          description_(std::move(description)), role_(role) {
        // The system's object enumerates its children; ours does so through it.
        (void)inner_->QueryInterface(IID_IEnumVARIANT, children_.PutVoid());
    }
    // A copy would duplicate the reference count along with the data, so copying is ruled out;
    // Clone builds a new object instead.
    Annotated(const Annotated&) = delete;
    Annotated& operator=(const Annotated&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        // All three bases derive from IUnknown, so the cast has to name one of them. Using
        // IAccessible each time also gives clients the same IUnknown pointer, which COM uses to
        // compare identities.
        if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(IAccessible))
            *out = static_cast<IAccessible*>(this);
        else if (riid == IID_IOleWindow)
            *out = static_cast<IOleWindow*>(this);
        else if (riid == IID_IEnumVARIANT && children_)
            *out = static_cast<IEnumVARIANT*>(this);
        else
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because no member may be read after the delete.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

    // IDispatch: the three answers of our own as the direct calls give them, the rest as the
    // system's object gives them.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return inner_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return inner_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        // The ids come from the system's object; the standard ones for name, description and role
        // are those Invoke compares with.
        return inner_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID r, LCID l, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* e, UINT* a) override {
        const bool ours =
            id == DISPID_ACC_NAME || id == DISPID_ACC_DESCRIPTION || id == DISPID_ACC_ROLE;
        // The flag is tested as a bit because a caller may combine a property get with a method
        // call. Setting a property still goes to the system's object.
        if (!ours || !(flags & DISPATCH_PROPERTYGET))
            return inner_->Invoke(id, r, l, flags, params, result, e, a);
        VARIANT child;
        if (const HRESULT hr = ChildArgument(params, child); FAILED(hr)) {
            // There is at most one usable argument, so an argument error is reported at index 0.
            if (a) *a = 0;
            return hr;
        }
        if (!result) return E_POINTER;
        VariantInit(result);
        // The role getter fills in the variant's type and value itself; the two texts need
        // wrapping in a VT_BSTR below.
        if (id == DISPID_ACC_ROLE) return get_accRole(child, result);
        BSTR text = nullptr;
        const HRESULT hr =
            id == DISPID_ACC_NAME ? get_accName(child, &text) : get_accDescription(child, &text);
        if (FAILED(hr)) return hr;
        // An empty text arrives here as a null BSTR with S_FALSE, and leaves as VT_BSTR with S_OK;
        // automation reads a null BSTR as an empty string.
        result->vt = VT_BSTR;
        result->bstrVal = text;
        return S_OK;
    }

    // IAccessible: the three answers of our own.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        return IsSelf(child) ? Text(name_, name) : inner_->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        return IsSelf(child) ? Text(description_, description)
                             : inner_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        // The child test comes before the null check, so a question about a child reaches the
        // system's object with its arguments untouched.
        if (!IsSelf(child)) return inner_->get_accRole(child, role);
        if (!role) return E_POINTER;
        role->vt = VT_I4;
        role->lVal = role_;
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
        return inner_->get_accChild(c, d);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT c, BSTR* v) override {
        return inner_->get_accValue(c, v);
    }
    // Focus, disabled and similar states are asked for at each call, so nothing here has to follow
    // the control's changes.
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
    // Setting the name does not touch name_, so get_accName keeps returning the text given at
    // construction.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT c, BSTR n) override {
        return inner_->put_accName(c, n);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT c, BSTR v) override {
        return inner_->put_accValue(c, v);
    }

    // IOleWindow: the window it speaks for.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
        if (!window) return E_POINTER;
        *window = window_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IEnumVARIANT: the system's children, one after another.
    HRESULT STDMETHODCALLTYPE Next(ULONG n, VARIANT* items, ULONG* fetched) override {
        // The enumeration methods use children_ unchecked; a client gets this interface only after
        // QueryInterface has found it set, or from Clone.
        return children_->Next(n, items, fetched);
    }
    HRESULT STDMETHODCALLTYPE Skip(ULONG n) override { return children_->Skip(n); }
    HRESULT STDMETHODCALLTYPE Reset() override { return children_->Reset(); }
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        ComPtr<IEnumVARIANT> copy;
        // The copy has its own position, so stepping through the clone does not move this
        // enumerator.
        if (const HRESULT hr = children_->Clone(copy.Put()); FAILED(hr)) return hr;
        ComPtr<IAccessible> inner;
        // The clone is built around the copied system object, so its answers and its enumeration
        // come from the same place.
        if (const HRESULT hr = copy->QueryInterface(__uuidof(IAccessible), inner.PutVoid());
            FAILED(hr))
            return hr;
        // The new object's initial reference passes to the caller, which is why there is no AddRef
        // here.
        auto* clone = new Annotated(std::move(inner), window_, name_, description_, role_);
        *out = static_cast<IEnumVARIANT*>(clone);
        return S_OK;
    }

private:
    // Being private, it leaves Release as the way to destroy the object; one on the stack would
    // not compile.
    ~Annotated() = default;

    ComPtr<IAccessible> inner_;
    // A second interface of the object in inner_, or empty when that object does not enumerate. It
    // is declared after inner_, which the constructor queries for it.
    ComPtr<IEnumVARIANT> children_;
    HWND window_;
    std::wstring name_, description_;
    LONG role_;
    // Starts at one for whoever calls new. It is atomic so that counts from several threads cannot
    // be lost.
    std::atomic<ULONG> references_{1};
};

LRESULT CALLBACK AnnotatedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR control) {
    if (message == WM_GETOBJECT) {
        // The address was stored by NameForScreenReaders, and is read again at each request.
        const auto& c = *reinterpret_cast<const program::Control*>(control);
        if (const LRESULT answer =
                AnswerGetObject(window, wParam, lParam, c, std::string(c.AccessibleDescription)))
            return answer;
    } else if (message == WM_NCDESTROY) {
        // This is the last message a window gets, and a subclass has to be removed before the
        // window is gone. The message still goes on down the chain.
        RemoveWindowSubclass(window, AnnotatedProc, 0);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const program::Control& control,
                        const std::string& description) {
    // The object id is a 32-bit value inside a wider lParam. OBJID_CLIENT is -4, which may arrive
    // as 0xFFFFFFFC with or without sign extension; cut to LONG, both compare equal.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
    ComPtr<IAccessible> system;
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                         system.PutVoid())) ||
        !system)
        return 0;
    auto* annotated = new Annotated(std::move(system), window, Utf8ToWide(control.AccessibleName),
                                    Utf8ToWide(description), RoleOf(control.Kind));
    // The cast picks one of the three IUnknown bases, as the conversion would otherwise be
    // ambiguous.
    const LRESULT answer =
        LresultFromObject(__uuidof(IAccessible), wParam, static_cast<IAccessible*>(annotated));
    annotated->Release(); // the answer holds its own reference
    // A negative result is an error code, not an answer for the client, so it becomes 0 and
    // default handling takes over.
    return answer > 0 ? answer : 0;
}

// Only the address of control is kept, so it must outlive the window. The procedure and id 0
// together identify the subclass, and a repeated call just replaces the stored address.
void NameForScreenReaders(HWND window, const program::Control& control) {
    SetWindowSubclass(window, AnnotatedProc, 0, reinterpret_cast<DWORD_PTR>(&control));
}
