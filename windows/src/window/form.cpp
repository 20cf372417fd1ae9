/*
 * Builds the main window and routes its messages: clicks, keys, timer ticks and activation go to
 * commands_, while layout and drawing are handled here. A control's index in kControls ties
 * together its id, its window in controls_ and its caption. dpi_ and contrast_ are shared state:
 * layout follows the one, colours the other, and the messages that change them bring a new layout
 * or a repaint. Messages can arrive while the constructor is still running, hence the tests on
 * image_ and cues_.
 */
#include "window/form.h"

#include "accessibility/accessible.h"
#include "platform/dpi.h"
#include "platform/errors.h"
#include "platform/module_path.h"
#include "platform/text.h"
#include "resource_ids.h"
#include "window/buttons.h"
#include "window/contrast.h"
#include "window/count_field.h"
#include "window/keys.h"
#include "window/message_loop.h"

#include "program/report.h"

#include <cassert>

namespace {

using program::ControlKind;
using program::kControls;

const wchar_t kClassName[] = L"TForm1";
// The control at index i gets the id 100 + i, so index 3 is 103; WM_COMMAND and WM_DRAWITEM
// subtract 100 to find the index again.
constexpr int kFirstControlId = 100;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT; // Tab moves between the controls

// Works by address: `control` must be an element of kControls itself, since a copy would have no
// index.
constexpr std::size_t IndexOf(const program::Control& control) {
    return static_cast<std::size_t>(&control - kControls.data());
}
// The button that gets the focus at the start, and whenever no remembered control can take it.
constexpr std::size_t kButton1 = IndexOf(program::ControlNamed("Button1"));

WNDCLASSEXW FormClass(HINSTANCE instance) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = &BaseWindow<TForm1>::Procedure;
    c.hInstance = instance;
    // Icons and cursors from resources are shared: never destroyed.
    c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES));
    // Loaded at the system's small icon size, so that the large icon is not shrunk to fit.
    c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES),
                                              IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour needs 1 added, so that colour 0 is not mistaken
    // for no brush.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kClassName;
    return c;
}

} // namespace

// The order matters: the window must exist before its DPI can be read, the controls before they
// can be laid out, and all of it before FormCreate runs. A window that cannot be created throws.
TForm1::TForm1(HINSTANCE instance)
    : instance_(instance), class_(FormClass(instance)),
      commands_(*this, program::ApplicationTitle(WideToUtf8(ModulePath()))),
      contrast_(SystemContrastPreference()) {
    const std::wstring caption = Utf8ToWide(program::kWindowCaption);
    if (!Create(kExStyle, kClassName, caption.c_str(), kStyle, program::kWindowLeft,
                program::kWindowTop, program::kClientWidth, program::kClientHeight, nullptr,
                nullptr, instance))
        ThrowLastError("CreateWindowEx (Form1)");
    // Its DPI is known once it exists on a monitor: the first size is scaled here.
    dpi_ = WindowDpi(Window());
    const RECT frame = PlacedFrame(kStyle, kExStyle, dpi_);
    SetWindowPos(Window(), nullptr, frame.left, frame.top, frame.right - frame.left,
                 frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
    CreateControls();
    // dpi_ follows any WM_DPICHANGED the placing brought.
    LayOut();
    commands_.FormCreate();
}

TForm1::~TForm1() {
    // The picture's window first, while Form1 still answers its notifications.
    image_.reset();
    Destroy();
}

// Makes one child window for each entry of kControls, then puts them in reading order. The
// buttons, labels and fields start at zero size, as LayOut places them afterwards.
void TForm1::CreateControls() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const program::Control& control = kControls[i];
        const int id = kFirstControlId + static_cast<int>(i);
        const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        const std::wstring caption = Utf8ToWide(control.Caption);
        // A negative TabOrder keeps the control out of the Tab sequence.
        const DWORD tabStop = control.TabOrder >= 0 ? WS_TABSTOP : 0;
        HWND window = nullptr;
        switch (control.Kind) {
        case ControlKind::Image:
            image_ = std::make_unique<TImage>(Window(), id, control,
                                              [this] { commands_.Click("Image1"); });
            window = image_->Window();
            break;
        case ControlKind::Button:
            // Drawn here: a themed push button cannot show a coloured caption.
            window = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | BS_OWNERDRAW, 0, 0, 0, 0,
                                     Window(), menu, instance_, nullptr);
            if (window) MakeEveryClickCount(window);
            break;
        case ControlKind::Label:
            // Without SS_NOTIFY a label would send no STN_CLICKED, and Command would never see its
            // clicks.
            window = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOTIFY, 0, 0, 0,
                                     0, Window(), menu, instance_, nullptr);
            break;
        case ControlKind::Edit:
            window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | ES_AUTOHSCROLL |
                                         (control.NumbersOnly ? ES_NUMBER : 0),
                                     0, 0, 0, 0, Window(), menu, instance_, nullptr);
            // ES_NUMBER stops typed characters but not a paste, which the subclass checks.
            if (window) SubclassEdit(window, control.NumbersOnly);
            break;
        }
        if (!window) ThrowLastError("CreateWindowEx (" + std::string(control.Name) + ")");
        if (control.Kind != ControlKind::Image) NameForScreenReaders(window, control);
        controls_[i] = window;
    }
    // Reading order is the children's order, which Tab follows too.
    HWND after = HWND_TOP;
    for (const program::Control* control : program::ControlsInReadingOrder()) {
        const HWND window = controls_[IndexOf(*control)];
        // Each window goes directly behind the one before it, the first at the top, so the
        // children end up in the loop's order.
        SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = window;
    }
}

// Uses the current dpi_, so update that first. The whole form is erased and repainted because the
// picture's frame is drawn on the form, and would otherwise stay at its old place.
void TForm1::LayOut() {
    layout_.Apply(controls_, dpi_);
    InvalidateRect(Window(), nullptr, TRUE);
}

int TForm1::Run(int show) {
    ShowWindow(Window(), show);
    // Set before the message loop starts, since TakeKey uses cues_ without a test.
    cues_.emplace(Window());
    UpdateWindow(Window());
    SetFocus(Control(kButton1));
    return RunMessageLoop(
        Window(), [this](const MSG& message) { return TakeKey(message); },
        [this] { focus_.Remember(Window()); });
}

// True means the message is used up. takenKey_ holds the key last taken, or 0 for none: its press
// sets it, its release clears it, and any new press in this window replaces it.
bool TForm1::TakeKey(const MSG& message) {
    if (IsKeyRelease(message)) {
        // A key the program took is its own until released: the release of the Menu key or
        // of F10 would otherwise open a menu of the system's.
        if (takenKey_ == 0 || message.wParam != takenKey_) return false;
        takenKey_ = 0;
        return true;
    }
    if (!IsKeyPress(message)) return false;
    // Keys meant for other windows, such as a dialog's, are left alone and do not turn on the
    // keyboard cues.
    if (message.hwnd != Window() && !IsChild(Window(), message.hwnd)) return false;
    cues_->Show();
    takenKey_ = 0;
    if (commands_.KeyPressed(KeyEventOf(message, NameOf(message.hwnd))) !=
        program::KeyAnswer::Taken)
        return false;
    takenKey_ = message.wParam;
    return true;
}

// Empty for a window that is not one of the controls, Form1 included. The null test matters
// because slots of controls_ are null until their control is made, and would match a null window.
std::string_view TForm1::NameOf(HWND window) const {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (window && controls_[i] == window) return kControls[i].Name;
    return {};
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        // The low word is the control's id and the high word its notification code. Ids outside
        // the table are dropped here, before they could index past its end.
        const int index = static_cast<int>(LOWORD(wParam)) - kFirstControlId;
        if (index >= 0 && index < static_cast<int>(kControls.size()))
            Command(static_cast<std::size_t>(index), HIWORD(wParam));
        return 0;
    }
    case WM_TIMER:
        if (wParam == kTimerId) commands_.Timer1Timer();
        return 0;
    case kShowReport:
        ShowPostedReport();
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        const std::size_t i = item.CtlID - kFirstControlId;
        assert(i < kControls.size());
        DrawCaptionButton(item, Utf8ToWide(kControls[i].Caption), layout_.ButtonFont(),
                          CaptionColourOf(kControls[i], contrast_), cues_ && cues_->Shown(),
                          Scale(4, dpi_));
        return TRUE;
    }
    // Labels ask for their colours here before they paint. The background colour behind the
    // letters and the returned brush must match, or the text would stand in a box of another
    // shade.
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const std::string_view name = NameOf(reinterpret_cast<HWND>(lParam));
        for (const program::Control& control : kControls)
            if (control.Name == name) SetTextColor(dc, CaptionColourOf(control, contrast_));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // A system brush: never deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_PAINT:
        Paint();
        return 0;
    // A contrast theme can change the setting as well as the colours, so both messages lead to a
    // fresh reading; default handling still follows.
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
        ReadContrast();
        return Default(message, wParam, lParam);
    case WM_DPICHANGED: {
        // Windows suggests a rectangle that suits the new DPI; taking it keeps the window in place
        // under the pointer while it is dragged between monitors.
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(Window(), nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Both words of wParam hold the same DPI. It is stored before LayOut, which reads it.
        dpi_ = HIWORD(wParam);
        // Moved onto another monitor while starting: the controls take it when made.
        if (image_) LayOut();
        return 0;
    }
    case WM_CONTEXTMENU:
        // From the keyboard (-1, -1) the program's rules have had the key already.
        if (lParam == -1) return 0;
        // A right click on a child comes up to the form with that child's handle in wParam, which
        // tells the picture from the other controls.
        if (image_ && reinterpret_cast<HWND>(wParam) == image_->Window()) {
            commands_.PictureMenuRequested();
            return 0;
        }
        return Default(message, wParam, lParam);
    case WM_ACTIVATE:
        // The focus is noted before default handling, while the control still has it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            focus_.Remember(Window());
            return Default(message, wParam, lParam);
        }
        // A report may have waited for the user to come back: shown once this has returned.
        PostMessageW(Window(), kActivated, 0, 0);
        // A nonzero high word means the window is minimized, when no control should get the focus.
        // After a restore the default handling is skipped, as it would move the focus to Form1
        // itself.
        if (!HIWORD(wParam) && focus_.Restore(Window())) return 0;
        return Default(message, wParam, lParam);
    case kActivated:
        commands_.WindowActivated();
        return 0;
    // When no remembered control can take the focus, it goes to Button1, once that exists.
    case WM_SETFOCUS:
        // Form1 itself takes no keys: its control does.
        if (!focus_.Restore(Window()) && controls_[kButton1]) SetFocus(Control(kButton1));
        return 0;
    // Ends the message loop that Run is waiting in.
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return Default(message, wParam, lParam);
    }
}

// Passes on clicks of buttons and labels by name. The picture reports its clicks through the
// callback given to TImage, and notifications from edit fields are ignored.
void TForm1::Command(std::size_t index, int code) {
    const program::Control& control = kControls[index];
    if ((control.Kind == ControlKind::Button && code == BN_CLICKED) ||
        (control.Kind == ControlKind::Label && code == STN_CLICKED))
        commands_.Click(control.Name);
}

void TForm1::Paint() {
    PAINTSTRUCT ps;
    // Called even when there is no picture yet: BeginPaint marks the area as painted, without
    // which WM_PAINT would keep coming.
    const HDC dc = BeginPaint(Window(), &ps);
    if (image_) {
        RECT picture;
        GetWindowRect(image_->Window(), &picture);
        // Turns the picture's screen rectangle into client coordinates, treating its two corners
        // as 2 points.
        MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&picture), 2);
        DrawPictureFrame(dc, picture, contrast_);
    }
    EndPaint(Window(), &ps);
}

// Stores the new preference before the repaint, since the caption and frame drawing read
// contrast_. The children are included because buttons and labels take their colours from it.
void TForm1::ReadContrast() {
    contrast_ = SystemContrastPreference();
    // System colours may have changed too: everything is painted again.
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}
