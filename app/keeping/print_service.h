#pragma once
// Asking the print service whether it has a printer, without waiting on it in the window.

#include <QObject>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

// What the print service said, or that it said nothing in time.
enum class PrintServiceAnswer : std::uint8_t { HasPrinter, NoPrinter, Silent };

// One question to the print service, asked on a thread of its own so the window's events and
// timers go on however long the service takes. No service at all counts as no printer.
class PrintServiceQuestion final : public QObject {
public:
    // Starts asking. `answered` is called exactly once, on this object's thread, from its
    // event loop: with the service's answer, or Silent once `wait` has passed without one;
    // never after this object is gone. The question then ends itself (deleteLater).
    PrintServiceQuestion(std::chrono::milliseconds wait,
                         std::function<void(PrintServiceAnswer)> answered,
                         QObject* parent = nullptr);
    // Stops waiting; the asking thread gives up within a second of its own accord.
    ~PrintServiceQuestion() override;

    PrintServiceQuestion(const PrintServiceQuestion&) = delete;
    PrintServiceQuestion& operator=(const PrintServiceQuestion&) = delete;

    struct Shared;

private:
    void Answer(PrintServiceAnswer answer);

    std::shared_ptr<Shared> shared_;
    std::function<void(PrintServiceAnswer)> answered_;
};
