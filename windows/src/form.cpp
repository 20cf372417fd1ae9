#include "form.h"

#include "edit.h"
#include "fonts.h"
#include "program/window.h"
#include "resource_ids.h"
#include "text.h"

#include "program/report.h"

#include <cassert>
#include <stdexcept>
#include <vector>

namespace {

using program::ControlKind;
using program::kControls;

const wchar_t kClassName[] = L"TForm1";
constexpr UINT_PTR kTimerId = 1;
constexpr UINT kTimerInterval = 1000;
constexpr int kFirstControlId = 100;

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT; // Tab moves between the controls

constexpr std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].Name == name) return i;
    throw "no such control";
}
constexpr std::size_t kImage1 = IndexOf("Image1"), kButton1 = IndexOf("Button1"),
                      kButton2 = IndexOf("Button2"), kButton3 = IndexOf("Button3"),
                      kButton4 = IndexOf("Button4"), kEdit1 = IndexOf("Edit1"),
                      kEdit2 = IndexOf("Edit2"), kLabel2 = IndexOf("Label2");

int Scale(std::int32_t value, UINT dpi) {
    return MulDiv(value, static_cast<int>(dpi), 96);
}

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string WindowText(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int n = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(n));
    return WideToUtf8(text);
}

} // namespace

TForm1::TForm1(HINSTANCE instance)
    : instance_(instance), commands_(*this, program::ApplicationTitle(WideToUtf8(ModulePath()))) {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = &TForm1::Proc;
    c.hInstance = instance;
    c.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES));
    c.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_BUTTERFLIES),
                                              IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kClassName;
    if (!RegisterClassExW(&c)) throw std::runtime_error("cannot register the window class");

    const std::wstring caption = Utf8ToWide(program::kWindowCaption);
    window_ = CreateWindowExW(kExStyle, kClassName, caption.c_str(), kStyle, program::kWindowLeft,
                              program::kWindowTop, program::kClientWidth, program::kClientHeight,
                              nullptr, nullptr, instance, this);
    if (!window_) throw std::runtime_error("cannot create the window");
    // Its DPI is known once it exists on a monitor: the first size is scaled here.
    dpi_ = GetDpiForWindow(window_);
    PlaceWindow(dpi_);
    CreateControls();
    LayOut(dpi_);
    commands_.FormCreate();
}

TForm1::~TForm1() {
    image_.reset();
    if (window_) DestroyWindow(window_);
    for (HFONT font : {buttonFont_, labelFont_, editFont_})
        if (font) DeleteObject(font);
}

void TForm1::PlaceWindow(UINT dpi) {
    RECT frame{0, 0, Scale(program::kClientWidth, dpi), Scale(program::kClientHeight, dpi)};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, dpi);
    const program::ScreenBox stored{program::kWindowLeft, program::kWindowTop,
                           program::kWindowLeft + (frame.right - frame.left),
                           program::kWindowTop + (frame.bottom - frame.top)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    const RECT storedRect{stored.Left, stored.Top, stored.Right, stored.Bottom};
    GetMonitorInfoW(MonitorFromRect(&storedRect, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const program::ScreenBox placed =
        program::PlaceOnWorkArea(stored, {work.left, work.top, work.right, work.bottom});
    SetWindowPos(window_, nullptr, placed.Left, placed.Top, placed.Right - placed.Left,
                 placed.Bottom - placed.Top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TForm1::CreateControls() {
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const program::Control& control = kControls[i];
        const int id = kFirstControlId + static_cast<int>(i);
        const auto menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
        const std::wstring caption = Utf8ToWide(control.Caption);
        const DWORD tabStop = control.TabOrder >= 0 ? WS_TABSTOP : 0;
        HWND window = nullptr;
        switch (control.Kind) {
        case ControlKind::Image:
            image_ = std::make_unique<TImage>(window_, id, control.Width, control.Height,
                                              [this] { commands_.Image1Click(); });
            window = image_->Handle();
            break;
        case ControlKind::Button:
            // Drawn here: a themed push button cannot show a coloured caption.
            window = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | BS_OWNERDRAW, 0, 0, 0, 0,
                                     window_, menu, instance_, nullptr);
            break;
        case ControlKind::Label:
            window = CreateWindowExW(0, L"STATIC", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | SS_LEFTNOWORDWRAP | SS_NOTIFY, 0, 0, 0,
                                     0, window_, menu, instance_, nullptr);
            break;
        case ControlKind::Edit:
            window = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", caption.c_str(),
                                     WS_CHILD | WS_VISIBLE | tabStop | ES_AUTOHSCROLL |
                                         (control.NumbersOnly ? ES_NUMBER : 0),
                                     0, 0, 0, 0, window_, menu, instance_, nullptr);
            if (window) SubclassEdit(window, control.NumbersOnly);
            break;
        }
        if (!window) throw std::runtime_error("cannot create a control");
        controls_[i] = window;
    }
    // Tab follows the controls' order in the window's list: put the tab stops in tab order.
    std::vector<std::size_t> stops;
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (kControls[i].TabOrder >= 0) stops.push_back(i);
    std::sort(stops.begin(), stops.end(), [](std::size_t a, std::size_t b) {
        return kControls[a].TabOrder < kControls[b].TabOrder;
    });
    HWND after = HWND_TOP;
    for (const std::size_t i : stops) {
        SetWindowPos(controls_[i], after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = controls_[i];
    }
}

void TForm1::LayOut(UINT dpi) {
    assert(dpi > 0);
    dpi_ = dpi;
    for (HFONT font : {buttonFont_, labelFont_, editFont_})
        if (font) DeleteObject(font);
    buttonFont_ = CreateControlFont(program::CaptionFont::Button, dpi);
    labelFont_ = CreateControlFont(program::CaptionFont::Label, dpi);
    editFont_ = CreateControlFont(program::CaptionFont::Default, dpi);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const program::Control& control = kControls[i];
        const HFONT font = control.Font == program::CaptionFont::Button  ? buttonFont_
                           : control.Font == program::CaptionFont::Label ? labelFont_
                                                                         : editFont_;
        SendMessageW(controls_[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(controls_[i], nullptr, Scale(control.Left, dpi), Scale(control.Top, dpi),
                     Scale(control.Width, dpi), Scale(control.Height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Whole pixels only, never smoothed: at 150 % the picture stays 1:1.
    image_->SetZoom(std::max(1, static_cast<int>(dpi) / 96));
    InvalidateRect(window_, nullptr, TRUE);
}

int TForm1::Run(int show) {
    ShowWindow(window_, show);
    UpdateWindow(window_);
    SetFocus(Control(kButton1));
    const HWND edit1 = Control(kEdit1), edit2 = Control(kEdit2);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Enter in a count field gives the command that ends its sentence.
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
            (message.hwnd == edit1 || message.hwnd == edit2)) {
            if (message.hwnd == edit1)
                commands_.Button3Click();
            else
                commands_.Button4Click();
            continue;
        }
        if (IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK TForm1::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window_) return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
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
    case WM_CTLCOLORSTATIC: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        const auto label = reinterpret_cast<HWND>(lParam);
        for (std::size_t i = 0; i < kControls.size(); ++i)
            if (controls_[i] == label) SetTextColor(dc, static_cast<COLORREF>(kControls[i].Color));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        LayOut(HIWORD(wParam));
        return 0;
    }
    case WM_DESTROY:
        window_ = nullptr;
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void TForm1::Command(int index, int code) {
    const auto i = static_cast<std::size_t>(index);
    if (kControls[i].Kind == ControlKind::Button && code == BN_CLICKED) {
        if (i == kButton1) commands_.Button1Click();
        if (i == kButton2) commands_.Button2Click();
        if (i == kButton3) commands_.Button3Click();
        if (i == kButton4) commands_.Button4Click();
    } else if (i == kLabel2 && code == STN_CLICKED) {
        commands_.Label2Click();
    }
}

void TForm1::DrawButton(const DRAWITEMSTRUCT& item) {
    const auto i = static_cast<std::size_t>(item.CtlID) - kFirstControlId;
    assert(i < kControls.size());
    RECT r = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    DrawFrameControl(item.hDC, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
    const COLORREF colour = kControls[i].Color == program::clWindowText
                                ? GetSysColor(COLOR_BTNTEXT)
                                : static_cast<COLORREF>(kControls[i].Color);
    SetTextColor(item.hDC, (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : colour);
    SetBkMode(item.hDC, TRANSPARENT);
    const HGDIOBJ old = SelectObject(item.hDC, buttonFont_);
    std::wstring caption = Utf8ToWide(kControls[i].Caption);
    if (pushed) OffsetRect(&r, 1, 1);
    DrawTextW(item.hDC, caption.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, old);
    if (item.itemState & ODS_FOCUS) {
        RECT focus = item.rcItem;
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

void TForm1::SetTimerEnabled(bool enabled) {
    if (enabled)
        SetTimer(window_, kTimerId, kTimerInterval, nullptr);
    else
        KillTimer(window_, kTimerId);
}

void TForm1::ShowPicture() {
    image_->Invalidate();
}

void TForm1::ShowReport(const program::Report& report) {
    const std::wstring text = Utf8ToWide(report.Text);
    const std::wstring caption = Utf8ToWide(report.Caption);
    // Blocks until answered; the timer's ticks keep coming through the box's own loop.
    const int answer =
        MessageBoxW(window_, text.c_str(), caption.c_str(), MB_ICONERROR | MB_OKCANCEL);
    commands_.ReportAnswered(answer == IDOK ? program::ReportAnswer::Ok
                                            : program::ReportAnswer::Other);
}

void TForm1::EndProgram() {
    ExitProcess(0);
}

std::uint32_t TForm1::GetTickCount() {
    return ::GetTickCount();
}

std::span<picture::Pixel> TForm1::PictureMemory(std::int32_t width, std::int32_t height) {
    const program::Control& image = kControls[kImage1];
    assert(width == image.Width && height == image.Height);
    (void)width, (void)height, (void)image;
    return image_->Pixels();
}
