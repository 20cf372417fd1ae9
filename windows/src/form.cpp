/*
 * Builds the form from the layout table, turns window messages into calls on commands_, and
 * carries out what commands_ asks for through the View overrides. One index ties the parts
 * together: a control's position in kControls is its position in controls_ and, offset by
 * kFirstControlId, its window id. The constructor makes the window, places it, creates the
 * controls and lays them out before FormCreate runs, because the overrides use image_ unchecked.
 * After that Run pumps messages, Proc finds the object and Handle sorts the events. A change of
 * DPI goes through LayOut again.
 */
#include "form.h"

#include "accessible.h"
#include "caption_colour.h"
#include "dpi.h"
#include "edit.h"
#include "fonts.h"
#include "resource_ids.h"
#include "text.h"
#include "win_error.h"

#include "program/describe.h"
#include "program/report.h"
#include "program/window.h"

#include <algorithm>
#include <cassert>

namespace {

using program::ControlKind;
using program::kControls;

const wchar_t kClassName[] = L"TForm1";
constexpr UINT_PTR kTimerId = 1;
// Child ids count up from here in table order, so the control at index 3 has id 103; Handle and
// DrawButton subtract it again.
constexpr int kFirstControlId = 100;

// WS_CLIPCHILDREN keeps the form's own background from being painted over the controls.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT; // Tab moves between the controls

// The position comes from the address, so `control` must be an element of kControls itself; a copy
// would give a meaningless number.
constexpr std::size_t IndexOf(const program::Control& control) {
    return static_cast<std::size_t>(&control - kControls.data());
}
constexpr std::size_t kImage1 = IndexOf(program::ControlNamed("Image1"));
constexpr std::size_t kEdit1 = IndexOf(program::ControlNamed("Edit1"));
constexpr std::size_t kEdit2 = IndexOf(program::ControlNamed("Edit2"));
constexpr std::size_t kButton1 = IndexOf(program::ControlNamed("Button1"));

// Layout units are pixels at 96 DPI. MulDiv rounds to the nearest pixel: 25 units at 144 DPI are
// 37.5, which gives 38.
int Scale(std::int32_t value, UINT dpi) {
    return MulDiv(value, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut off and the result equals the buffer size, so only a
        // smaller number proves it whole; otherwise the buffer doubles from 260 to 520 and so on.
        // A failure returns 0 and ends here with an empty path.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string WindowText(HWND window) {
    // One more than the length, for the terminating null that GetWindowTextW writes. The resize
    // below drops it again, and also any excess, as the announced length may be larger than the
    // text.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int n = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n));
    return WideToUtf8(text);
}

WNDCLASSEXW FormClass(HINSTANCE instance, WNDPROC proc) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = proc;
    c.hInstance = instance;
    // Icons and cursors from resources are shared: never destroyed.
    c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES));
    c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES),
                                              IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour index plus one may stand in for a brush here; there is no brush to delete.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kClassName;
    return c;
}

} // namespace

TForm1::TForm1(HINSTANCE instance)
    : instance_(instance), class_(FormClass(instance, &TForm1::Proc)),
      commands_(*this, program::ApplicationTitle(WideToUtf8(ModulePath()))) {
    // There is no window yet, so this only records the setting and repaints nothing.
    ReadContrast();
    const std::wstring caption = Utf8ToWide(program::kWindowCaption);
    // The window is window_ from its first message on (see Proc).
    CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, program::kWindowLeft,
                    program::kWindowTop, program::kClientWidth, program::kClientHeight, nullptr,
                    nullptr, instance, this);
    // Proc fills window_ during the call and empties it again if the creation fails, so it serves
    // as the test in place of the returned handle.
    if (!window_) throw WindowsError("CreateWindowEx (Form1)");
    // Its DPI is known once it exists on a monitor: the first size is scaled here.
    dpi_ = WindowDpi(window_.get());
    PlaceWindow(dpi_);
    CreateControls();
    // dpi_ follows any WM_DPICHANGED the placing brought.
    LayOut(dpi_);
    // Only now, because ShowPicture and PictureMemory need image_, and the edit texts need their
    // controls.
    commands_.FormCreate();
    keeping_ = std::make_unique<PictureKeeping>(
        window_.get(), image_->Handle(),
        [this]() -> const picture::TCanvas& { return commands_.Picture(); });
    // The count ShowPicture compares with from here on, so that only a later change is announced.
    describedCount_ = commands_.ButterflyCount();
}

TForm1::~TForm1() {
    // The picture's window first, while Form1 still answers its notifications.
    image_.reset();
    // Done here rather than left to the members' own destruction, because destroying the window
    // sends messages that still reach Handle.
    window_.reset();
}

void TForm1::PlaceWindow(UINT dpi) {
    // Starts as the client area and comes back as the whole frame. Its size is taken below as
    // right minus left and bottom minus top, since the frame's corner need not stay at zero.
    RECT frame{0, 0, Scale(program::kClientWidth, dpi), Scale(program::kClientHeight, dpi)};
    AdjustFrameForDpi(frame, kStyle, kExStyle, dpi);
    // Only the size follows the DPI; the stored left and top are used as they are.
    const program::ScreenBox stored{program::kWindowLeft, program::kWindowTop,
                                    program::kWindowLeft + (frame.right - frame.left),
                                    program::kWindowTop + (frame.bottom - frame.top)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const RECT storedRect{stored.Left, stored.Top, stored.Right, stored.Bottom};
    // Asking for the nearest monitor gives a work area even when the stored place lies off every
    // screen.
    GetMonitorInfoW(MonitorFromRect(&storedRect, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const program::ScreenBox placed =
        program::PlaceOnWorkArea(stored, {work.left, work.top, work.right, work.bottom});
    // Landing on a monitor of another DPI can bring WM_DPICHANGED inside this call. image_ is
    // still empty then, so Handle takes the suggested frame and just records dpi_ for the LayOut
    // that follows.
    SetWindowPos(window_.get(), nullptr, placed.Left, placed.Top, placed.Right - placed.Left,
                 placed.Bottom - placed.Top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Creates the windows in table order, so that ids and controls_ follow the index, and then sorts
// only their stacking order. Buttons, labels and edits start with no size; LayOut gives them their
// place and font.
void TForm1::CreateControls() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const program::Control& control = kControls[i];
        const int id = kFirstControlId + static_cast<int>(i);
        // For a child window the menu parameter carries its id.
        const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        const std::wstring caption = Utf8ToWide(control.Caption);
        const DWORD tabStop = control.TabOrder >= 0 ? WS_TABSTOP : 0;
        HWND window = nullptr;
        switch (control.Kind) {
        case ControlKind::Image:
            // The picture's click arrives through this callback and not as WM_COMMAND. Both
            // callbacks hold `this`, so the image must go before commands_ does, which the
            // destructor sees to.
            image_ = std::make_unique<TImage>(
                window_.get(), id, control, [this] { commands_.Click("Image1"); },
                [this] { return program::PictureDescription(commands_.ButterflyCount()); });
            window = image_->Handle();
            break;
        case ControlKind::Button:
            // Drawn here: a themed push button cannot show a coloured caption.
            window = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | BS_OWNERDRAW, 0, 0, 0, 0,
                                     window_.get(), menu, instance_, nullptr);
            break;
        case ControlKind::Label:
            // Without SS_NOTIFY a label would not report clicks, and Command would never see
            // STN_CLICKED.
            window = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOTIFY, 0, 0, 0,
                                     0, window_.get(), menu, instance_, nullptr);
            break;
        case ControlKind::Edit:
            window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | ES_AUTOHSCROLL |
                                         (control.NumbersOnly ? ES_NUMBER : 0),
                                     0, 0, 0, 0, window_.get(), menu, instance_, nullptr);
            if (window) SubclassEdit(window, control.NumbersOnly);
            break;
        }
        if (!window) throw WindowsError("CreateWindowEx (" + std::string(control.Name) + ")");
        // The image is left out because it answers screen readers itself, on WM_GETOBJECT.
        if (control.Kind != ControlKind::Image) NameForScreenReaders(window, control);
        controls_[i] = window;
    }
    // Reading order is the children's order, which Tab follows too.
    HWND after = HWND_TOP;
    for (const program::Control* control : program::ControlsInReadingOrder()) {
        const HWND window = controls_[IndexOf(*control)];
        // Each window goes directly behind the one before it: for A, B, C, A is put on top, B
        // behind A and C behind B.
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

// Needs the controls to exist. Positions are computed from the layout and not from the current
// ones, so repeated changes of DPI add up no rounding errors. The picture's zoom is the DPI
// divided by 96 and cut to a whole number, at least 1: 144 gives 1 and 192 gives 2.
void TForm1::LayOut(UINT dpi) {
    assert(dpi > 0 && image_);
    dpi_ = dpi;
    // The new fonts are set before the old ones go.
    UniqueFont buttonFont = CreateControlFont(program::CaptionFont::Button, dpi);
    UniqueFont labelFont = CreateControlFont(program::CaptionFont::Label, dpi);
    UniqueFont editFont = CreateControlFont(program::CaptionFont::Default, dpi);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const program::Control& control = kControls[i];
        const HFONT font = control.Font == program::CaptionFont::Button  ? buttonFont.get()
                           : control.Font == program::CaptionFont::Label ? labelFont.get()
                                                                         : editFont.get();
        // A control stores the handle without owning the font. If a font could not be made, its
        // controls keep the old one, and the matching member below keeps that one alive.
        if (font) SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(controls_[i], nullptr, Scale(control.Left, dpi), Scale(control.Top, dpi),
                     Scale(control.Width, dpi), Scale(control.Height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Taking over the new font frees the old one, which no control uses any more.
    if (buttonFont) buttonFont_ = std::move(buttonFont);
    if (labelFont) labelFont_ = std::move(labelFont);
    if (editFont) editFont_ = std::move(editFont);
    // Whole pixels only, never smoothed: at 150 % the picture stays 1:1.
    image_->SetZoom(std::max(1, static_cast<int>(dpi) / USER_DEFAULT_SCREEN_DPI));
    InvalidateRect(window_.get(), nullptr, TRUE);
}

int TForm1::Run(int show) {
    ShowWindow(window_.get(), show);
    // Focus rectangles wait for the first key, unless the user always wants them.
    BOOL alwaysCues = FALSE;
    SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &alwaysCues, 0);
    keyboardCues_ = alwaysCues != FALSE;
    // Sent to the form, whose default handling passes the new state on to the children.
    if (!keyboardCues_)
        SendMessageW(window_.get(), WM_CHANGEUISTATE,
                     MAKEWPARAM(UIS_SET, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    UpdateWindow(window_.get());
    SetFocus(Control(kButton1));
    MSG message;
    // Stops at WM_QUIT, which returns 0, and also on an error, which returns -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) ShowKeyboardCues();
        // Enter is offered to the commands before IsDialogMessageW, which would take it for
        // itself. A window that is not one of the controls is passed on with an empty name.
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
            commands_.EnterPressed(NameOf(message.hwnd)))
            continue;
        // Also ahead of IsDialogMessageW, so that the dialog keys cannot swallow the ones meant
        // for the picture.
        if (keeping_->TakeKey(message)) continue;
        // True means the message has already been dealt with, Tab among others; dispatching it
        // again would handle it twice.
        if (IsDialogMessageW(window_.get(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // WM_QUIT carries the code given to PostQuitMessage in Handle.
    return static_cast<int>(message.wParam);
}

void TForm1::ShowKeyboardCues() {
    if (keyboardCues_ || !window_) return;
    // Set before the message goes out, so that a button repainted by it already draws its focus
    // rectangle. It is not cleared again.
    keyboardCues_ = true;
    SendMessageW(window_.get(), WM_CHANGEUISTATE,
                 MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
    // A button that does not repaint on the change itself.
    if (const HWND focus = GetFocus(); focus && GetParent(focus) == window_.get())
        InvalidateRect(focus, nullptr, FALSE);
}

// A null window is turned away explicitly: slots of controls_ not yet filled are null too and
// would match it.
std::string_view TForm1::NameOf(HWND window) const {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (window && controls_[i] == window) return kControls[i].Name;
    return {};
}

// Links the window to its object. The pointer given to CreateWindowExW arrives with WM_NCCREATE
// and is kept in the window's user data; a message that comes earlier, such as WM_GETMINMAXINFO,
// finds null there and gets the default handling.
LRESULT CALLBACK TForm1::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<TForm1*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->window_.reset(window);
    }
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    // This is the window's last message. Letting go of the handle keeps window_ from destroying
    // the window a second time.
    if (message == WM_NCDESTROY) {
        // Destroyed by the system (closed, or a failed creation): nothing is left to free.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        (void)self->window_.release();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->Handle(message, wParam, lParam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        // Ids outside the table are dropped. IsDialogMessageW sends such ones: Escape arrives as
        // IDCANCEL, which is 2 and gives index -98.
        const int index = static_cast<int>(LOWORD(wParam)) - kFirstControlId;
        if (index >= 0 && index < static_cast<int>(kControls.size()))
            Command(index, HIWORD(wParam));
        return 0;
    }
    case WM_TIMER:
        if (wParam == kTimerId) commands_.Timer1Timer();
        return 0;
    case WM_DRAWITEM:
        DrawButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    // A label asks for its colours before drawing: those set on its DC apply to the text, and the
    // returned brush fills the rest.
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const std::string_view name = NameOf(reinterpret_cast<HWND>(lParam));
        for (std::size_t i = 0; i < kControls.size(); ++i)
            if (kControls[i].Name == name) SetTextColor(dc, CaptionColour(i));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // A system brush: never deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        ReadContrast();
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_DPICHANGED: {
        // The system's suggestion is taken unchanged; a size of our own could push the window back
        // over the monitor border and bring this message again.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_.get(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Moved onto another monitor while starting: the controls take it when made.
        if (image_)
            LayOut(HIWORD(wParam));
        else
            dpi_ = HIWORD(wParam);
        return 0;
    }
    case WM_CONTEXTMENU:
        // keeping_ is the last thing the constructor makes, so it can still be empty here.
        if (keeping_ && keeping_->ContextMenu(reinterpret_cast<HWND>(wParam), lParam)) return 0;
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_.get(), message, wParam, lParam);
    }
}

// BN_CLICKED and STN_CLICKED are both 0, so the code alone does not tell what was clicked and the
// kind is checked with it. Other notifications, such as an edit's changes, are ignored.
void TForm1::Command(int index, int code) {
    const auto i = static_cast<std::size_t>(index);
    if ((kControls[i].Kind == ControlKind::Button && code == BN_CLICKED) ||
        (kControls[i].Kind == ControlKind::Label && code == STN_CLICKED))
        commands_.Click(kControls[i].Name);
}

// Runs once at construction and again after each change of settings or system colours. If the
// query fails, high contrast counts as off.
void TForm1::ReadContrast() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON);
    highContrast_ = high;
    // System colours may have changed too: everything is painted again.
    if (window_)
        RedrawWindow(window_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

COLORREF TForm1::CaptionColour(std::size_t index) const {
    // The leading :: reaches the free function; without it the name would mean this member.
    return ::CaptionColour(kControls[index], highContrast_, GetSysColor(COLOR_BTNTEXT));
}

void TForm1::DrawButton(const DRAWITEMSTRUCT& item) {
    // The subtraction is unsigned, so an id below kFirstControlId wraps to a huge index and the
    // one comparison below catches both ends.
    const auto i = static_cast<std::size_t>(item.CtlID) - kFirstControlId;
    assert(i < kControls.size());
    RECT r = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    SetTextColor(item.hDC,
                 (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : CaptionColour(i));
    SetBkMode(item.hDC, TRANSPARENT);
    const std::wstring caption = Utf8ToWide(kControls[i].Caption);
    // The caption moves with the push, while the focus rectangle is measured from item.rcItem and
    // stays put.
    if (pushed) OffsetRect(&r, 1, 1);
    {
        const SelectedObject font(item.hDC, buttonFont_.get());
        DrawTextW(item.hDC, caption.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // Only once the user works by keyboard, as the system's own buttons do. Our own record
    // counts too: not every system passes ODS_NOFOCUSRECT.
    const bool cuesHidden = (item.itemState & ODS_NOFOCUSRECT) || !keyboardCues_;
    if ((item.itemState & ODS_FOCUS) && !cuesHidden) {
        RECT focus = item.rcItem;
        // Negative amounts shrink the rectangle: 4 units on each side, which are 6 pixels at 144
        // DPI.
        InflateRect(&focus, -Scale(4, dpi_), -Scale(4, dpi_));
        DrawFocusRect(item.hDC, &focus);
    }
}

std::string TForm1::Edit1Text() {
    return WindowText(Control(kEdit1));
}

std::string TForm1::Edit2Text() {
    return WindowText(Control(kEdit2));
}

// Enabling a running timer restarts its interval and adds no second one, because the id is the
// same. With no callback given, the ticks arrive as WM_TIMER in Handle.
void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        SetTimer(window_.get(), kTimerId, program::kTimerInterval, nullptr);
    else
        KillTimer(window_.get(), kTimerId);
}

// Repaints on each call, but tells screen readers only when the butterfly count differs, as the
// description is made from that count alone.
void TForm1::ShowPicture() {
    image_->Invalidate();
    if (commands_.ButterflyCount() != describedCount_) {
        describedCount_ = commands_.ButterflyCount();
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, image_->Handle(), OBJID_CLIENT,
                       CHILDID_SELF);
    }
}

void TForm1::ShowReport(const program::Report& report) {
    const std::wstring text = Utf8ToWide(report.Text);
    const std::wstring caption = Utf8ToWide(report.Caption);
    // Blocks until answered; the timer's ticks keep coming through the box's own loop.
    const int answer =
        MessageBoxW(window_.get(), text.c_str(), caption.c_str(), MB_ICONERROR | MB_OKCANCEL);
    // Anything but OK counts as Other: Cancel, Escape, and the 0 returned when the box could not
    // be shown.
    commands_.ReportAnswered(answer == IDOK ? program::ReportAnswer::Ok
                                            : program::ReportAnswer::Other);
}

// Ends the process on the spot: Run does not return and this object's destructor does not run.
void TForm1::EndProgram() {
    ExitProcess(0);
}

// Without the :: this would call itself. The count is in milliseconds and wraps to zero after
// about 49.7 days.
std::uint32_t TForm1::GetTickCount() {
    return ::GetTickCount();
}

// The size is the layout's and cannot be chosen; the parameters are only checked against it. What
// is written to the span appears on screen after ShowPicture, and the span is good only while
// image_ lives.
std::span<picture::Pixel> TForm1::PictureMemory(std::int32_t width, std::int32_t height) {
    const program::Control& image = kControls[kImage1];
    assert(width == image.Width && height == image.Height);
    (void)width, (void)height, (void)image;
    return image_->Pixels();
}
