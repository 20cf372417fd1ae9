#include "keeping/print_service.h"

#include <QMetaObject>
#include <QTimer>

#include <cups/cups.h>

#include <atomic>
#include <mutex>
#include <thread>

// What the asking thread and the question share; the thread may outlive the question.
struct PrintServiceQuestion::Shared {
    std::mutex Lock;
    PrintServiceQuestion* Receiver = nullptr; // null once the question is gone
    std::atomic<bool> GivenUp = false;
};

namespace {

// How often a waiting request checks whether the question has been given up.
constexpr double kGiveUpCheckSeconds = 0.5;

int KeepWaiting(http_t*, void* data) {
    return static_cast<PrintServiceQuestion::Shared*>(data)->GivenUp ? 0 : 1;
}

// Asks the print service named by the environment (CUPS_SERVER, or the system's) for its
// printers, over a connection of this thread's own.
PrintServiceAnswer AskForPrinters(std::chrono::milliseconds wait,
                                  PrintServiceQuestion::Shared& shared) {
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                int(wait.count()), nullptr);
    if (!http) return PrintServiceAnswer::NoPrinter;
    httpSetTimeout(http, kGiveUpCheckSeconds, KeepWaiting, &shared);
    cups_dest_t* printers = nullptr;
    const int count = cupsGetDests2(http, &printers);
    cupsFreeDests(count, printers);
    httpClose(http);
    return count > 0 ? PrintServiceAnswer::HasPrinter : PrintServiceAnswer::NoPrinter;
}

} // namespace

PrintServiceQuestion::PrintServiceQuestion(std::chrono::milliseconds wait,
                                           std::function<void(PrintServiceAnswer)> answered,
                                           QObject* parent)
    : QObject(parent), shared_(std::make_shared<Shared>()), answered_(std::move(answered)) {
    shared_->Receiver = this;
    std::thread([shared = shared_, wait] {
        const PrintServiceAnswer answer = AskForPrinters(wait, *shared);
        // Held while posting, so the question cannot be destroyed in between.
        const std::lock_guard lock(shared->Lock);
        if (PrintServiceQuestion* receiver = shared->Receiver; receiver && !shared->GivenUp)
            QMetaObject::invokeMethod(
                receiver, [receiver, answer] { receiver->Answer(answer); }, Qt::QueuedConnection);
    }).detach();
    // A precise timer: a coarse one may end a wait of seconds up to 5 % early.
    QTimer::singleShot(wait, Qt::PreciseTimer, this,
                       [this] { Answer(PrintServiceAnswer::Silent); });
}

PrintServiceQuestion::~PrintServiceQuestion() {
    const std::lock_guard lock(shared_->Lock);
    shared_->Receiver = nullptr;
    shared_->GivenUp = true;
}

void PrintServiceQuestion::Answer(PrintServiceAnswer answer) {
    if (!answered_) return;
    shared_->GivenUp = true;
    deleteLater();
    // Taken first: the call may end this question.
    const auto answered = std::move(answered_);
    answered_ = nullptr;
    answered(answer);
}
